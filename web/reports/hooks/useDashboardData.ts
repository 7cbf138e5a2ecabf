import { useQuery } from '@tanstack/react-query';
import { getDashboardStats, getPeriodStats, listRecentOperations, listTopProducts } from '../repositories/dashboardQueries';
import { getDashboardRange } from '../rules/dashboardRange';
import type { DashboardPeriod, DashboardStats, PeriodStats } from '../types';
import { reportsKeys } from './reportsKeys';

const NO_STATS: DashboardStats = { stockValue: 0, productCount: 0, warehouseCount: 0, lowStockCount: 0 };
const NO_PERIOD: PeriodStats = { revenue: 0, stockIn: 0, operationsCount: 0 };

// The local figures; each runs once the database is ready and again whenever the dashboard is shown.
export function useDashboardData(businessId: string, ready: boolean, period: DashboardPeriod) {
  const local = { enabled: ready, refetchOnMount: 'always' as const };
  const range = getDashboardRange(period);
  const stats = useQuery({ queryKey: reportsKeys.stats(businessId), queryFn: () => getDashboardStats(businessId), ...local });
  const periodStats = useQuery({ queryKey: reportsKeys.period(businessId, period), queryFn: () => getPeriodStats(businessId, range), ...local });
  const recent = useQuery({ queryKey: reportsKeys.recent(businessId, period), queryFn: () => listRecentOperations(businessId, 8, range), ...local });
  const top = useQuery({ queryKey: reportsKeys.top(businessId, period), queryFn: () => listTopProducts(businessId, 5, range), ...local });
  return {
    stats: stats.data ?? NO_STATS,
    statsLoading: !stats.data && (stats.isPending || !ready),
    periodStats: periodStats.data ?? NO_PERIOD,
    recentOps: recent.data ?? [],
    recentLoading: !recent.data && (recent.isPending || !ready),
    topProducts: top.data ?? [],
  };
}
