import { formatMoney } from '@/i18n';

// A debt above 0 in the error colour; nothing owed shows a dash.
export function DebtFigure({ debt }: { debt: number }) {
  return debt > 0 ? <span className="font-semibold text-error-text">{formatMoney(debt)}</span> : <span className="text-fg-tertiary">—</span>;
}
