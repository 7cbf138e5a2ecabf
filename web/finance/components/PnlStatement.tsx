import { classNames } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import type { PnlSummary } from '../types';

// A negative amount shows "−" and its absolute value in red, a positive one green, zero muted.
function SignedAmount({ value }: { value: number }) {
  const tone = value > 0 ? 'text-success-text' : value < 0 ? 'text-error-text' : 'text-fg-tertiary';
  return <span className={classNames('tabular-nums', tone)}>{value < 0 ? `−${formatMoney(-value)}` : formatMoney(value)}</span>;
}

// The statement of the period: revenue, cost, gross profit, other income and expenses, net profit.
export function PnlStatement({ pnl }: { pnl: PnlSummary }) {
  const t = useTranslate();
  const lines = [
    { key: 'revenue', label: t('reports.pnl.revenueFromSales', 'Revenue'), value: pnl.revenue },
    { key: 'cogs', label: t('finance.cogs', 'Cost of goods'), value: -pnl.cogs, indent: true },
    { key: 'gross', label: t('reports.pnl.grossProfit', 'Gross profit'), value: pnl.grossProfit, bold: true },
    { key: 'income', label: t('reports.pnl.otherIncome', 'Other income'), value: pnl.manualIncome, indent: true },
    { key: 'expense', label: t('reports.pnl.otherExpenses', 'Other expenses'), value: -pnl.manualExpense, indent: true },
    { key: 'net', label: t('finance.netProfit', 'Net profit'), value: pnl.netProfit, bold: true, highlight: true },
  ];
  return (
    <table className="w-full overflow-hidden rounded-lg border border-line bg-base text-[13px]" data-pnl-statement>
      <thead>
        <tr className="border-b border-line text-left text-[12px] text-fg-secondary">
          <th className="px-3 py-2 font-medium">{t('reports.pnl.metric', 'Metric')}</th>
          <th className="px-3 py-2 text-right font-medium">{t('stock.table.sum', 'Amount')}</th>
        </tr>
      </thead>
      <tbody>
        {lines.map((line) => (
          <tr key={line.key} className={classNames('border-b border-line last:border-b-0', line.highlight && 'bg-subtle')}>
            <td className={classNames('px-3 py-2 text-fg', line.indent && 'pl-7', line.bold && 'font-semibold')}>{line.label}</td>
            <td className={classNames('px-3 py-2 text-right', line.bold && 'font-semibold')}>
              <SignedAmount value={line.value} />
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
