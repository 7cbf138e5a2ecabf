// The workbook of the period in force: six reads side by side, the whole period's records included.
import { useRef, useState } from 'react';
import { failureToast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { exportFinanceWorkbook } from '../files/financeWorkbook';
import { fetchProfitByClient, fetchProfitByProduct, fetchProfitByWarehouse } from '../repositories/breakdowns';
import { fetchMonthlyTrend, fetchPnlSummary } from '../repositories/pnl';
import { fetchTransactions } from '../repositories/transactions';
import type { FinancePeriod } from '../rules/periods';

const EXPORT_TREND_MONTHS = 24;

export function useFinanceExport(businessId: string, period: FinancePeriod | null) {
  const t = useTranslate();
  const [exporting, setExporting] = useState(false);
  const running = useRef(false);

  const run = async () => {
    if (running.current || !period || !businessId) return;
    running.current = true;
    setExporting(true);
    const { from, to } = period;
    try {
      const [pnl, trend, transactions, productRows, clientRows, warehouseRows] = await Promise.all([
        fetchPnlSummary(businessId, from, to),
        fetchMonthlyTrend(businessId, EXPORT_TREND_MONTHS),
        fetchTransactions(businessId, { dateFrom: from, dateTo: to, limit: null }),
        fetchProfitByProduct(businessId, from, to),
        fetchProfitByClient(businessId, from, to),
        fetchProfitByWarehouse(businessId, from, to),
      ]);
      await exportFinanceWorkbook({ pnl, trend, transactions, productRows, clientRows, warehouseRows, dateFrom: from, dateTo: to }, t);
    } catch (error) {
      failureToast(t, 'export.error', 'Export error: {error}', error);
    } finally {
      running.current = false;
      setExporting(false);
    }
  };
  return { run: () => void run(), exporting };
}
