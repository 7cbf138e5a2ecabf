import { formatMoney, useTranslate } from '@/i18n';
import type { PnlTrendBar } from '../rules/pnlReport';

// The P&L report's monthly trend: a pair of bars a month, income and expenses on one scale.
export function PnlTrendBars({ bars }: { bars: readonly PnlTrendBar[] }) {
  const t = useTranslate();
  const incomeText = t('reports.pnl.income', 'Income');
  const expensesText = t('reports.pnl.expenses', 'Expenses');
  return (
    <section className="flex flex-col gap-3 rounded-lg border border-line bg-base p-3" data-pnl-trend>
      <h3 className="text-[14px] font-semibold text-fg">{t('reports.pnl.monthlyTrend', 'Monthly trend (12 mo.)')}</h3>
      {bars.length === 0 ? (
        <p className="py-6 text-center text-[13px] text-fg-secondary">{t('reports.emptyPeriod', 'No data for the selected period')}</p>
      ) : (
        <>
          <div className="flex h-40 items-end gap-1 overflow-x-auto sm:gap-2">
            {bars.map((bar) => (
              <div key={bar.month} className="flex h-full min-w-[20px] flex-1 flex-col items-center gap-1">
                <div className="flex w-full flex-1 items-end justify-center gap-0.5">
                  <div className="w-1/2 max-w-4 rounded-t bg-primary" style={{ height: `${bar.incomeHeight}%` }} title={`${incomeText}: ${formatMoney(bar.income)}`} />
                  <div className="w-1/2 max-w-4 rounded-t bg-[#f87171]" style={{ height: `${bar.expensesHeight}%` }} title={`${expensesText}: ${formatMoney(bar.expenses)}`} />
                </div>
                <span className="text-[11px] tabular-nums text-fg-secondary">{bar.label}</span>
              </div>
            ))}
          </div>
          <div className="flex flex-wrap gap-4 text-[12px] text-fg-secondary">
            <span className="flex items-center gap-1.5">
              <span className="size-2.5 rounded-sm bg-primary" />
              {incomeText}
            </span>
            <span className="flex items-center gap-1.5">
              <span className="size-2.5 rounded-sm bg-[#f87171]" />
              {expensesText}
            </span>
          </div>
        </>
      )}
    </section>
  );
}
