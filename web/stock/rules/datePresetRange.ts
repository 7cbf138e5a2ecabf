// The date filter of the journal as ISO instants: presets and custom dates are local calendar days.
export type DatePreset = '' | 'today' | 'week' | 'month';

function localMidnight(year: number, month: number, day: number): Date {
  return new Date(year, month, day);
}

export function datePresetRange(preset: Exclude<DatePreset, ''>, now: Date = new Date()): { from: string; to: string } {
  const y = now.getFullYear();
  const m = now.getMonth();
  const d = now.getDate();
  const from = preset === 'today' ? localMidnight(y, m, d) : preset === 'week' ? localMidnight(y, m, d - 6) : localMidnight(y, m, 1);
  return { from: from.toISOString(), to: localMidnight(y, m, d + 1).toISOString() };
}

// Custom dates (YYYY-MM-DD): from local midnight of the first day to local midnight after the last one.
export function customDateRange(from: string, to: string): { from?: string; to?: string } {
  const parse = (text: string, addDays: number) => {
    const [y, m, d] = text.split('-').map(Number);
    return localMidnight(y, m - 1, d + addDays).toISOString();
  };
  return { ...(from ? { from: parse(from, 0) } : {}), ...(to ? { to: parse(to, 1) } : {}) };
}

export function dateRange(preset: DatePreset, from: string, to: string, now?: Date): { from?: string; to?: string } {
  return preset ? datePresetRange(preset, now) : customDateRange(from, to);
}
