import { Card, DataTable, EmptyState, Skeleton, type TableColumn } from '@/app/ui';
import { formatMoney, formatNumber, getCurrentLocale, useTranslate } from '@/i18n';
import type { FinanceViewMode } from '../hooks/useFinanceViewMode';
import { monthLabel } from '../rules/monthLabel';
import { signTone, TONE_TEXT } from '../rules/tones';
import type { MonthlyTrendRow, PnlSummary } from '../types';
import { FigureCard } from './FigureCard';
import { CardLine as Line } from './CardLine';
import { FinanceTrendChart } from './FinanceTrendChart';

export interface SummaryTabProps {
  pnl: PnlSummary | null;
  pnlLoading: boolean;
  trend: MonthlyTrendRow[];
  trendLoading: boolean;
  viewMode: FinanceViewMode;
}

// A period that runs no query (an unfinished custom range) shows dashes.
const money = (value: number | undefined) => (value === undefined ? '—' : formatMoney(value));

const netClass = (value: number) => (value > 0 ? TONE_TEXT.success : value < 0 ? TONE_TEXT.error : '');

export function SummaryTab({ pnl, pnlLoading, trend, trendLoading, viewMode }: SummaryTabProps) {
  const t = useTranslate();
  const locale = getCurrentLocale();
  const columns: TableColumn<MonthlyTrendRow>[] = [
    { key: 'month', header: t('finance.month', 'Month'), render: (r) => `${monthLabel(r.month, locale).name} ${r.month.slice(0, 4)}` },
    { key: 'revenue', header: t('finance.revenue', 'Revenue'), align: 'right', render: (r) => formatMoney(r.revenue) },
    { key: 'cogs', header: t('finance.cogs', 'Cost of goods'), align: 'right', render: (r) => formatMoney(r.cogs) },
    { key: 'gross', header: t('finance.grossProfitShort', 'Gross profit'), align: 'right', render: (r) => formatMoney(r.grossProfit) },
    { key: 'income', header: t('finance.extraIncomeShort', 'Other income'), align: 'right', render: (r) => formatMoney(r.manualIncome) },
    { key: 'expense', header: t('finance.expenses', 'Expenses'), align: 'right', render: (r) => formatMoney(r.manualExpense) },
    { key: 'net', header: t('finance.netProfit', 'Net profit'), align: 'right', render: (r) => <span className={`font-semibold ${netClass(r.netProfit)}`}>{formatMoney(r.netProfit)}</span> },
  ];

  return (
    <div className="flex flex-col gap-4">
      <div className="grid grid-cols-2 gap-2 lg:grid-cols-3 xl:grid-cols-6">
        {pnlLoading ? (
          Array.from({ length: 6 }, (_, i) => <Skeleton key={i} className="h-[74px] w-full rounded-lg" />)
        ) : (
          <>
            <FigureCard label={t('finance.revenue', 'Revenue')} value={money(pnl?.revenue)} />
            <FigureCard label={t('finance.cogs', 'Cost of goods')} value={money(pnl?.cogs)} />
            <FigureCard
              label={t('finance.grossProfit', 'Gross profit')}
              value={money(pnl?.grossProfit)}
              tone={pnl ? signTone(pnl.grossProfit) : undefined}
              sub={`${t('finance.margin', 'Margin')}: ${pnl ? `${formatNumber(pnl.grossMarginPct, 1)}%` : '—'}`}
            />
            <FigureCard label={t('finance.manualIncome', 'Manual income')} value={money(pnl?.manualIncome)} />
            <FigureCard label={t('finance.expenses', 'Expenses')} value={money(pnl?.manualExpense)} />
            <FigureCard label={t('finance.netProfit', 'Net profit')} value={money(pnl?.netProfit)} tone={pnl ? signTone(pnl.netProfit) : undefined} large />
          </>
        )}
      </div>
      <Card>
        <FinanceTrendChart rows={trend} isLoading={trendLoading} />
      </Card>
      {trendLoading ? null : trend.length === 0 ? (
        <EmptyState title={t('finance.empty.trends', 'Not enough data for a trend')} />
      ) : viewMode === 'list' ? (
        <DataTable columns={columns} rows={trend} rowKey={(r) => r.month} />
      ) : (
        <div className="grid gap-2 sm:grid-cols-2 xl:grid-cols-3">
          {trend.map((r) => (
            <Card key={r.month} className="flex flex-col gap-1 text-[13px]">
              <div className="font-semibold text-fg">{columns[0].render(r)}</div>
              <Line label={t('finance.revenue', 'Revenue')} value={formatMoney(r.revenue)} />
              <Line label={t('finance.cogs', 'Cost of goods')} value={formatMoney(r.cogs)} />
              <Line label={t('finance.extraIncomeShort', 'Other income')} value={`+${formatMoney(r.manualIncome)}`} />
              <Line label={t('finance.expenses', 'Expenses')} value={`−${formatMoney(r.manualExpense)}`} />
              <Line label={t('finance.netProfit', 'Net profit')} value={formatMoney(r.netProfit)} className={`font-semibold ${netClass(r.netProfit)}`} />
            </Card>
          ))}
        </div>
      )}
    </div>
  );
}
