import { Badge, Button, Card, classNames } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import { taxRangeText } from '../rules/taxDates';
import type { TaxPeriod } from '../types';
import { CardLine } from './CardLine';

export interface TaxPeriodCardProps {
  period: TaxPeriod;
  onEdit: (period: TaxPeriod) => void;
  onMarkFiled: (period: TaxPeriod) => void;
}

// A filed period is dimmed and offers nothing.
export function TaxPeriodCard({ period, onEdit, onMarkFiled }: TaxPeriodCardProps) {
  const t = useTranslate();
  const draft = period.status === 'draft';
  return (
    <Card className={classNames('flex min-w-0 flex-col gap-2 text-[13px]', !draft && 'opacity-60')} data-tax-period={period.status}>
      <div className="flex flex-wrap items-center justify-between gap-2">
        <span className="font-semibold text-fg">{taxRangeText(period.startDate, period.endDate)}</span>
        <span className="flex flex-wrap items-center gap-1">
          {period.overrideTotal !== null && <span className="text-[12px] text-warning-text">✱ {t('tax.period.overridden', 'adjusted')}</span>}
          <Badge variant={draft ? 'warning' : 'success'}>{draft ? t('tax.period.draft', 'Draft') : t('tax.period.filed', 'Filed')}</Badge>
        </span>
      </div>
      <div className="grid gap-x-6 gap-y-1 sm:grid-cols-2">
        <CardLine label={t('tax.col.revenue', 'Revenue')} value={formatMoney(period.revenue)} />
        <CardLine label={t('tax.col.profit', 'Profit')} value={formatMoney(period.profit)} />
        <CardLine label={t('tax.col.vat', 'VAT')} value={formatMoney(period.vatAmount)} />
        <CardLine label={t('tax.col.incomeTax', 'Income tax')} value={formatMoney(period.incomeTaxAmount)} />
      </div>
      {period.notes && <p className="break-words text-fg-secondary">{period.notes}</p>}
      <div className="flex flex-wrap items-center justify-between gap-2 border-t border-line pt-2">
        <span className="font-semibold text-fg">
          {t('tax.col.totalTax', 'Total due')}: <span className="tabular-nums">{formatMoney(period.overrideTotal ?? period.totalTax)}</span>
        </span>
        {draft && (
          <span className="flex gap-1">
            <Button size="sm" variant="outline" onClick={() => onEdit(period)}>
              {t('tax.period.edit', 'Edit')}
            </Button>
            <Button size="sm" onClick={() => onMarkFiled(period)}>
              {t('tax.period.markFiled', 'Mark as filed')}
            </Button>
          </span>
        )}
      </div>
    </Card>
  );
}
