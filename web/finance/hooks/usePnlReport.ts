// The reports screen's P&L tab: its period and the two finance queries, read again whenever the tab is shown.
import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { fetchMonthlyTrend, fetchPnlSummary } from '../repositories/pnl';
import { pnlReportRange, type PnlReportPeriod } from '../rules/pnlReport';
import { financeKeys } from './financeKeys';

const TREND_MONTHS = 12;

export function usePnlReport(businessId: string, ready: boolean) {
  const [period, setPeriod] = useState<PnlReportPeriod>('month');
  const [customFrom, setCustomFrom] = useState('');
  const [customTo, setCustomTo] = useState('');
  const range = pnlReportRange(period, customFrom, customTo);
  const from = range?.from ?? '';
  const to = range?.to ?? '';
  const fresh = { staleTime: 0, refetchOnMount: 'always' as const };
  const pnl = useQuery({ queryKey: financeKeys.reportPnl(businessId, from, to), queryFn: () => fetchPnlSummary(businessId, from, to), enabled: ready && range !== null, ...fresh });
  const trend = useQuery({ queryKey: financeKeys.reportTrend(businessId), queryFn: () => fetchMonthlyTrend(businessId, TREND_MONTHS), enabled: ready, ...fresh });
  return {
    period,
    setPeriod,
    customFrom,
    setCustomFrom,
    customTo,
    setCustomTo,
    pnl: range === null ? null : (pnl.data ?? null),
    trend: trend.data ?? [],
    loading: pnl.isLoading || trend.isLoading,
    failed: pnl.isError || trend.isError,
  };
}
