const CALENDAR_DAY = /^(\d{4})-(\d{2})-(\d{2})$/;

// The UTC instant (ISO text) at which a local calendar day starts, `daysLater` days on. The day is a date's own
// local day or a calendar date "YYYY-MM-DD".
export function localDayStart(day: Date | string, daysLater = 0): string {
  if (day instanceof Date) return new Date(day.getFullYear(), day.getMonth(), day.getDate() + daysLater).toISOString();
  const match = CALENDAR_DAY.exec(day);
  if (!match) throw new RangeError(`Not a calendar date: ${day}`);
  return new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]) + daysLater).toISOString();
}

// Local calendar days from `first` to `last`, both included, as a half-open range of instants: from local
// midnight of the first day to local midnight of the day after the last. An empty end is left open.
export function localDayRange(first: Date | string | undefined, last: Date | string | undefined): { from?: string; to?: string } {
  return { ...(first ? { from: localDayStart(first) } : {}), ...(last ? { to: localDayStart(last, 1) } : {}) };
}
