// Local days of the date inputs as a half-open range of UTC instants: from the first day's local midnight
// to the local midnight after the last day.
function localMidnight(day: string | undefined, addDays: number): string | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(day ?? '');
  if (!match) return null;
  return new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]) + addDays).toISOString();
}

export function localDayBounds(dateFrom: string | undefined, dateTo: string | undefined): { from: string | null; before: string | null } {
  return { from: localMidnight(dateFrom, 0), before: localMidnight(dateTo, 1) };
}
