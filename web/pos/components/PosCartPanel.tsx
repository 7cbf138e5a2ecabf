import { Minus, Plus, Trash2 } from 'lucide-react';
import { memo } from 'react';
import { hasPackaging, splitIntoPackages, unitShortLabel } from '@/catalogue';
import { Button, Textarea, NumberValueField } from '@/app/ui';
import { fillPlaceholders, formatMoney, formatQuantity, useTranslate } from '@/i18n';
import type { PosCartLine } from '../rules/cart';

export interface PosCartPanelProps {
  cart: readonly PosCartLine[];
  subtotal: number;
  globalDiscountPct: number;
  onDiscountChange: (pct: number) => void;
  globalDiscountAmount: number;
  total: number;
  cartNote: string;
  onNoteChange: (note: string) => void;
  onUpdateQty: (productId: string, qty: number) => void;
  onUpdatePackagedQty: (productId: string, packages: number, units: number) => void;
  onUpdateDiscount: (productId: string, pct: number) => void;
  onUpdatePrice: (productId: string, price: number) => void;
  onRemove: (productId: string) => void;
  onClear: () => void;
  onPay: () => void;
  isPayDisabled?: boolean;
  hideHeader?: boolean;
}

function QuantityEditor({ line, onUpdateQty, onUpdatePackagedQty }: { line: PosCartLine } & Pick<PosCartPanelProps, 'onUpdateQty' | 'onUpdatePackagedQty'>) {
  const t = useTranslate();
  if (hasPackaging(line)) {
    const { packages, units } = splitIntoPackages(line.qty, line.packageSize as number);
    return (
      <div className="flex items-end gap-2">
        <NumberValueField label={line.packageShortName ?? ''} containerClassName="w-16" min={0} quantity value={packages} onValue={(n) => onUpdatePackagedQty(line.productId, n, units)} />
        <NumberValueField label={unitShortLabel(line.unitShortName ?? '')} containerClassName="w-16" min={0} quantity value={units} onValue={(n) => onUpdatePackagedQty(line.productId, packages, n)} />
      </div>
    );
  }
  return (
    <div className="flex items-center gap-1">
      <Button size="sm" variant="secondary" aria-label="−" onClick={() => onUpdateQty(line.productId, line.qty - 1)}>
        <Minus className="size-3.5" />
      </Button>
      <NumberValueField
        aria-label={t('stock.table.qty', 'Quantity')}
        containerClassName="w-16" className="text-center"
        min={0}
        aboveMin
        quantity
        value={line.qty}
        onValue={(n) => onUpdateQty(line.productId, n)}
      />
      <Button size="sm" variant="secondary" aria-label="+" onClick={() => onUpdateQty(line.productId, line.qty + 1)}>
        <Plus className="size-3.5" />
      </Button>
    </div>
  );
}

type CartLineProps = { line: PosCartLine } & Pick<PosCartPanelProps, 'onUpdateQty' | 'onUpdatePackagedQty' | 'onUpdateDiscount' | 'onUpdatePrice' | 'onRemove'>;

// Memoised: a line is drawn again only when it changes, not at every change of the cart around it or of the till.
const CartLine = memo(function CartLine({ line, onUpdateQty, onUpdatePackagedQty, onUpdateDiscount, onUpdatePrice, onRemove }: CartLineProps) {
  const t = useTranslate();
  return (
    <li className="rounded-lg border border-line-subtle bg-base p-3" data-cart-line={line.productId}>
      <div className="flex items-start gap-2">
        <div className="min-w-0 flex-1">
          <p className="truncate text-[14px] font-medium text-fg">{line.name}</p>
          {line.sku && <p className="text-[12px] text-fg-tertiary">{line.sku}</p>}
          {line.qty > line.stock && (
            <p className="text-[12px] text-warning-text">
              {fillPlaceholders(t('pos.cart.overStock', 'More than in stock ({stock})'), { stock: formatQuantity(line.stock) })}
            </p>
          )}
        </div>
        <span className="shrink-0 text-[14px] font-semibold text-fg" data-line-total>
          {formatMoney(line.lineTotal)}
        </span>
        <Button size="sm" variant="ghost" aria-label={t('common.delete', 'Delete')} onClick={() => onRemove(line.productId)}>
          <Trash2 className="size-3.5" />
        </Button>
      </div>
      <div className="mt-2 flex flex-wrap items-end gap-1.5">
        <QuantityEditor line={line} onUpdateQty={onUpdateQty} onUpdatePackagedQty={onUpdatePackagedQty} />
        <NumberValueField containerClassName="w-20" title={t('pos.price', 'Price')} aria-label={t('pos.price', 'Price')} min={0} value={line.price} onValue={(n) => onUpdatePrice(line.productId, n)} />
        <div className="flex items-center gap-1">
          <NumberValueField containerClassName="w-14" title={t('pos.discountPct', 'Discount %')} aria-label={t('pos.discountPct', 'Discount %')} min={0} max={100} placeholder="0" value={line.discountPct} onValue={(n) => onUpdateDiscount(line.productId, n)} />
          <span className="text-[13px] text-fg-secondary">%</span>
        </div>
      </div>
    </li>
  );
});

export function PosCartPanel(props: PosCartPanelProps) {
  const { cart, subtotal, globalDiscountPct, onDiscountChange, globalDiscountAmount, total, cartNote, onNoteChange } = props;
  const t = useTranslate();
  return (
    <section className="flex min-h-0 flex-1 flex-col gap-3" aria-label={t('pos.cart.title', 'Cart')}>
      {!props.hideHeader && (
        <div className="flex shrink-0 items-center justify-between">
          <h2 className="text-[16px] font-semibold text-fg">
            {t('pos.cart.title', 'Cart')}
            {cart.length > 0 && <span className="ml-1 text-fg-secondary">({cart.length})</span>}
          </h2>
          {cart.length > 0 && (
            <Button size="sm" variant="ghost" title={t('pos.cart.clear', 'Clear cart')} aria-label={t('pos.cart.clear', 'Clear cart')} onClick={props.onClear}>
              <Trash2 className="size-4" />
            </Button>
          )}
        </div>
      )}
      {cart.length === 0 ? (
        <p className="py-8 text-center text-[14px] text-fg-secondary">{t('pos.cart.empty', 'Cart is empty')}</p>
      ) : (
        <ul className="flex min-h-0 flex-col gap-2 overflow-y-auto">
          {cart.map((line) => (
            <CartLine
              key={line.productId}
              line={line}
              onUpdateQty={props.onUpdateQty}
              onUpdatePackagedQty={props.onUpdatePackagedQty}
              onUpdateDiscount={props.onUpdateDiscount}
              onUpdatePrice={props.onUpdatePrice}
              onRemove={props.onRemove}
            />
          ))}
        </ul>
      )}
      <div className="flex shrink-0 flex-col gap-2 border-t border-line-subtle pt-3 text-[14px]">
        <div className="flex justify-between">
          <span className="text-fg-secondary">{t('pos.subtotal', 'Subtotal')}</span>
          <span>{formatMoney(subtotal)}</span>
        </div>
        <div className="flex items-center justify-between gap-2">
          <label className="text-fg-secondary" htmlFor="pos-global-discount">
            {t('pos.discountPct', 'Discount %')}
          </label>
          <NumberValueField id="pos-global-discount" containerClassName="w-20" min={0} max={100} placeholder="0" value={globalDiscountPct} onValue={onDiscountChange} />
        </div>
        {globalDiscountAmount > 0 && (
          <div className="flex justify-between text-error-text">
            <span>{t('pos.discount', 'Discount')}</span>
            <span>-{formatMoney(globalDiscountAmount)}</span>
          </div>
        )}
        <div className="flex justify-between text-[18px] font-semibold">
          <span>{t('pos.total', 'Total')}</span>
          <span data-cart-total>{formatMoney(total)}</span>
        </div>
        <Textarea rows={1} className="min-h-9!" placeholder={t('pos.cart.notePlaceholder', 'Note for the receipt')} value={cartNote} onChange={(event) => onNoteChange(event.target.value)} />
        <Button size="lg" data-testid="pos-pay" disabled={cart.length === 0 || props.isPayDisabled} onClick={props.onPay}>
          {t('pos.pay', 'Pay')}
        </Button>
      </div>
    </section>
  );
}
