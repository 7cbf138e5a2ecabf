// The current month, quarter or year as local calendar dates.
import { toLocalIsoDate } from '@/i18n';

export function currentTaxPeriodRange(periodType: string, today: Date = new Date()): { startDate: string; endDate: string } {
  const y = today.getFullYear();
  const m = today.getMonth();
  const [first, last] = periodType === 'monthly' ? [m, m] : periodType === 'quarterly' ? [3 * Math.floor(m / 3), 3 * Math.floor(m / 3) + 2] : [0, 11];
  return { startDate: toLocalIsoDate(new Date(y, first, 1)), endDate: toLocalIsoDate(new Date(y, last + 1, 0)) };
}
