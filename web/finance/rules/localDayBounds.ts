// Local calendar days as a half-open range of UTC instants: from local midnight of the first day to local
// midnight of the day after the last.
export function localDayBounds(firstDay: string, lastDay: string): { from: string; until: string } {
  const [y1, m1, d1] = firstDay.split('-').map(Number);
  const [y2, m2, d2] = lastDay.split('-').map(Number);
  return { from: new Date(y1, m1 - 1, d1).toISOString(), until: new Date(y2, m2 - 1, d2 + 1).toISOString() };
}
