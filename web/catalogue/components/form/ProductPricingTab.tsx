import { NumberValueField, classNames } from '@/app/ui';
import { formatMoney, formatNumber, useTranslate } from '@/i18n';
import { markupPercent } from '../../rules/productFigures';
import type { ProductTabProps } from './ProductFormFields';

export function ProductPricingTab({ form, update, errors }: ProductTabProps) {
  const t = useTranslate();
  const numberProps = { min: 0 } as const;
  const showMargin = form.purchasePrice > 0 && form.salePrice > 0;
  const tone = form.salePrice > form.purchasePrice ? 'text-success-text' : 'text-error-text';
  return (
    <div className="flex flex-col gap-4">
      <div className="grid grid-cols-1 gap-3 sm:grid-cols-2">
        <NumberValueField
          label={t('productForm.purchasePrice', 'Purchase price')}
          {...numberProps}
          value={form.purchasePrice}
          error={errors.purchasePrice}
          onValue={(purchasePrice) => update({ purchasePrice })}
        />
        <NumberValueField label={t('productForm.salePrice', 'Sale price')} {...numberProps} value={form.salePrice} error={errors.salePrice} onValue={(salePrice) => update({ salePrice })} />
      </div>
      <NumberValueField label={t('productForm.minStock', 'Minimum stock')} {...numberProps} quantity value={form.minStock} error={errors.minStock} onValue={(minStock) => update({ minStock })} />
      {showMargin && (
        <div className="grid grid-cols-2 gap-3 rounded-lg bg-subtle p-3" data-testid="margin-box">
          <div>
            <p className="text-[12px] text-fg-secondary">{t('productForm.margin', 'Markup')}</p>
            <p className={classNames('text-[16px] font-semibold', tone)}>{formatNumber(markupPercent(form), 1)}%</p>
          </div>
          <div>
            <p className="text-[12px] text-fg-secondary">{t('productForm.unitProfit', 'Profit per unit')}</p>
            <p className={classNames('text-[16px] font-semibold', tone)}>{formatMoney(form.salePrice - form.purchasePrice)}</p>
          </div>
        </div>
      )}
    </div>
  );
}
