import { localDayStart } from '@/i18n';
import type { DashboardPeriod, DateRange } from '../types';

export const DASHBOARD_PERIODS: readonly DashboardPeriod[] = ['today', 'week', 'month', 'all'];

// From a local midnight to the local midnight after today, as UTC instants; "all" has no bounds.
export function getDashboardRange(period: DashboardPeriod, now: Date = new Date()): DateRange {
  if (period === 'all') return {};
  const dateFrom = period === 'today' ? localDayStart(now) : period === 'week' ? localDayStart(now, -6) : localDayStart(new Date(now.getFullYear(), now.getMonth(), 1));
  return { dateFrom, dateTo: localDayStart(now, 1) };
}
