// The date filter of the journal as ISO instants: presets and custom dates are local calendar days.
import { localDayRange, localDayStart } from '@/i18n/localDays';

export type DatePreset = '' | 'today' | 'week' | 'month';

export function datePresetRange(preset: Exclude<DatePreset, ''>, now: Date = new Date()): { from: string; to: string } {
  const daysBack = preset === 'today' ? 0 : preset === 'week' ? 6 : now.getDate() - 1;
  return { from: localDayStart(now, -daysBack), to: localDayStart(now, 1) };
}

// Custom dates (YYYY-MM-DD): from local midnight of the first day to local midnight after the last one.
export function customDateRange(from: string, to: string): { from?: string; to?: string } {
  return localDayRange(from || undefined, to || undefined);
}

export function dateRange(preset: DatePreset, from: string, to: string, now?: Date): { from?: string; to?: string } {
  return preset ? datePresetRange(preset, now) : customDateRange(from, to);
}
