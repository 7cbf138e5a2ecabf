import type { DashboardPeriod, DateRange } from '../types';

export const DASHBOARD_PERIODS: readonly DashboardPeriod[] = ['today', 'week', 'month', 'all'];

// From a local midnight to the local midnight after today, as UTC instants; "all" has no bounds.
export function getDashboardRange(period: DashboardPeriod, now: Date = new Date()): DateRange {
  if (period === 'all') return {};
  const y = now.getFullYear();
  const m = now.getMonth();
  const d = now.getDate();
  const from = period === 'today' ? new Date(y, m, d) : period === 'week' ? new Date(y, m, d - 6) : new Date(y, m, 1);
  return { dateFrom: from.toISOString(), dateTo: new Date(y, m, d + 1).toISOString() };
}
