// The reports screen's billiard tab: the chosen span of days and its two statistics.
import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { getBilliardDailyStats, getBilliardTableStats } from '../repositories/stats';
import type { BilliardReportDays } from '../rules/reportFigures';
import { billiardKeys } from './billiardKeys';

export function useBilliardReport(businessId: string, ready: boolean) {
  const [days, setDays] = useState<BilliardReportDays>(30);
  // Shown again, the tab reads the figures anew: a game ended meanwhile is in them.
  const local = { enabled: ready, refetchOnMount: 'always' as const };
  const daily = useQuery({ queryKey: billiardKeys.reportDaily(businessId, days), queryFn: () => getBilliardDailyStats(businessId, days), ...local });
  const tables = useQuery({ queryKey: billiardKeys.reportTables(businessId, days), queryFn: () => getBilliardTableStats(businessId, days), ...local });
  return {
    days,
    setDays,
    daily: daily.data ?? [],
    tables: tables.data ?? [],
    loading: !ready || daily.isPending || tables.isPending,
    failed: daily.isError || tables.isError,
  };
}
