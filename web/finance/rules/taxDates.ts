// A stored calendar date as day, short month and year in ru-RU, read from its parts (never as a UTC instant).
export function taxDateText(day: string): string {
  const [y, m, d] = day.split('-').map(Number);
  const date = new Date(y, m - 1, d);
  return Number.isNaN(date.getTime()) ? day : date.toLocaleDateString('ru-RU', { day: 'numeric', month: 'short', year: 'numeric' });
}

export const taxRangeText = (startDate: string, endDate: string): string => `${taxDateText(startDate)} — ${taxDateText(endDate)}`;
