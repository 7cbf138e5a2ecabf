// The reports screen's P&L tab: the period's figures, the monthly trend and the statement.
import type { ReportTabProps } from '@/app/featureContract';
import { EmptyState, Input, Spinner } from '@/app/ui';
import { formatMoney, formatNumber, useTranslate } from '@/i18n';
import { ChipGroup } from '../components/ChipGroup';
import { FigureCard } from '../components/FigureCard';
import { PnlStatement } from '../components/PnlStatement';
import { PnlTrendBars } from '../components/PnlTrendBars';
import { usePnlReport } from '../hooks/usePnlReport';
import { PNL_REPORT_PERIODS, pnlTrendBars } from '../rules/pnlReport';
import { signTone } from '../rules/tones';

const PERIOD_TEXTS = { month: 'Month', quarter: 'Quarter', year: 'Year', custom: 'Period…' } as const;

export default function PnlReportTab({ businessId, ready }: ReportTabProps) {
  const t = useTranslate();
  const report = usePnlReport(businessId, ready);
  const { pnl } = report;
  return (
    <div className="flex flex-col gap-4" data-testid="report-pnl">
      <div className="flex flex-wrap items-center gap-2">
        <ChipGroup
          label={t('reports.tabs.finance', 'P&L')}
          options={PNL_REPORT_PERIODS.map((value) => ({ value, label: t(`reports.period.${value}`, PERIOD_TEXTS[value]) }))}
          value={report.period}
          onChange={report.setPeriod}
        />
        {report.period === 'custom' && (
          <div className="flex flex-wrap items-center gap-2">
            <Input type="date" aria-label={t('common.from', 'From')} value={report.customFrom} onChange={(e) => report.setCustomFrom(e.target.value)} containerClassName="w-[160px]" />
            <span className="text-fg-tertiary">—</span>
            <Input type="date" aria-label={t('common.to', 'To')} value={report.customTo} onChange={(e) => report.setCustomTo(e.target.value)} containerClassName="w-[160px]" />
          </div>
        )}
      </div>
      {report.loading ? (
        <div className="flex items-center gap-2 text-[13px] text-fg-secondary">
          <Spinner />
          {t('reports.loading', 'Building the report…')}
        </div>
      ) : report.failed ? (
        <EmptyState title={t('common.error', 'Error')} />
      ) : (
        <>
          {pnl ? (
            <div className="grid grid-cols-2 gap-2 lg:grid-cols-4">
              <FigureCard label={t('reports.pnl.salesRevenue', 'Sales revenue')} value={formatMoney(pnl.revenue)} />
              <FigureCard label={t('finance.cogs', 'Cost of goods')} value={formatMoney(pnl.cogs)} tone="error" />
              <FigureCard
                label={t('reports.pnl.grossProfit', 'Gross profit')}
                value={formatMoney(pnl.grossProfit)}
                tone={signTone(pnl.grossProfit)}
                sub={`${t('reports.pnl.grossMargin', 'Gross margin')}: ${formatNumber(pnl.grossMarginPct, 1)}%`}
              />
              <FigureCard label={t('finance.netProfit', 'Net profit')} value={formatMoney(pnl.netProfit)} tone={signTone(pnl.netProfit)} />
              <FigureCard label={t('reports.pnl.otherIncome', 'Other income')} value={formatMoney(pnl.manualIncome)} />
              <FigureCard label={t('reports.pnl.otherExpenses', 'Other expenses')} value={formatMoney(pnl.manualExpense)} tone="error" />
              <FigureCard label={t('reports.pnl.clientPayments', 'Client payments')} value={formatMoney(pnl.clientPaymentsReceived)} />
              <FigureCard label={t('reports.pnl.grossTotal', 'Total')} value={formatMoney(pnl.netProfit)} tone={signTone(pnl.netProfit)} />
            </div>
          ) : (
            <EmptyState title={t('reports.emptyPeriod', 'No data for the selected period')} />
          )}
          <PnlTrendBars bars={pnlTrendBars(report.trend)} />
          {pnl && <PnlStatement pnl={pnl} />}
        </>
      )}
    </div>
  );
}
