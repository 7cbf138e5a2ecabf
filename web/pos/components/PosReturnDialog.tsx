import { Minus, Plus } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { Badge, Button, ResponsiveDialog, Spinner, classNames, NumberValueField } from '@/app/ui';
import { formatDateTime, formatMoney, formatQuantity, useTranslate } from '@/i18n';
import { roundQuantity, sumMoney } from '@/app/money';
import { useReturnableSale } from '../hooks/usePosReceiptDetail';
import { buildReturnLines, refundFor } from '../rules/returnRules';
import type { PosReceipt, PosReceiptLineInput } from '../types';

export interface PosReturnDialogProps {
  open: boolean;
  receipt: PosReceipt | null;
  onClose: () => void;
  onConfirm: (receipt: PosReceipt, lines: PosReceiptLineInput[]) => void;
  isLoading: boolean;
}

// Each line can give back at most what was sold less what earlier returns took; refunds carry the line's
// share of the sale's cart discount.
export function PosReturnDialog({ open, receipt, onClose, onConfirm, isLoading }: PosReturnDialogProps) {
  const t = useTranslate();
  const returnable = useReturnableSale(open ? receipt?.id : undefined);
  const lines = useMemo(() => returnable.data?.lines ?? [], [returnable.data]);
  const [quantities, setQuantities] = useState<Map<string, number>>(new Map());
  useEffect(() => setQuantities(new Map()), [receipt?.id, lines.length]);

  if (!receipt) return null;
  const setQty = (productId: string, qty: number, max: number) =>
    setQuantities((current) => new Map(current).set(productId, roundQuantity(Math.min(max, Math.max(0, qty)))));
  const returnLines = buildReturnLines(lines, new Map([...quantities].filter(([, qty]) => qty > 0)));
  const amount = sumMoney(returnLines.map((line) => line.lineTotal));

  return (
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      size="lg"
      title={t('pos.return.title', 'Process return')}
      footer={
        <>
          <Button variant="ghost" disabled={isLoading} onClick={onClose}>
            {t('common.cancel', 'Cancel')}
          </Button>
          <Button data-testid="pos-return-confirm" variant="danger" loading={isLoading} disabled={returnLines.length === 0} onClick={() => onConfirm(receipt, returnLines)}>
            {t('pos.return.create', 'Process return')}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-4">
        <div className="flex flex-wrap items-center gap-2 text-[14px]">
          <span className="font-mono">{receipt.receiptNumber}</span>
          <Badge variant="success">{t('pos.receipt.sale', 'Sale')}</Badge>
          <span className="text-fg-secondary">{formatDateTime(receipt.createdAt)}</span>
          <span className="ml-auto font-semibold">{formatMoney(receipt.total)}</span>
        </div>
        {returnable.isLoading ? (
          <Spinner />
        ) : lines.length === 0 ? (
          <p className="text-[14px] text-fg-secondary">{t('pos.receipt.itemsUnavailable', 'Receipt items unavailable')}</p>
        ) : (
          <>
            <p className="text-[14px] text-fg-secondary">{t('pos.return.selectItems', 'Select items to return:')}</p>
            <ul className="flex flex-col gap-2">
              {lines.map((line) => {
                const qty = quantities.get(line.item.productId) ?? 0;
                const max = line.remaining;
                return (
                  <li
                    key={line.item.productId}
                    data-return-line={line.item.productId}
                    className={classNames('flex flex-wrap items-center gap-3 rounded-lg border p-3', qty > 0 ? 'border-primary bg-primary-subtle' : 'border-line-subtle')}
                  >
                    <div className="min-w-0 flex-1">
                      <p className="truncate text-[14px] font-medium text-fg">{line.item.productName}</p>
                      <p className="text-[12px] text-fg-tertiary">
                        {line.item.sku ? `${line.item.sku} · ` : ''}
                        {formatMoney(line.item.price)} × {formatQuantity(line.sold)}
                        {line.returned > 0 && ` · −${formatQuantity(line.returned)}`}
                      </p>
                    </div>
                    <div className="flex items-center gap-1">
                      <Button size="sm" variant="secondary" aria-label="−" disabled={qty <= 0} onClick={() => setQty(line.item.productId, qty - 1, max)}>
                        <Minus className="size-3.5" />
                      </Button>
                      <NumberValueField
                        aria-label={t('stock.table.qty', 'Quantity')}
                        containerClassName="w-16" className="text-center"
                        min={0}
                        max={max}
                        quantity
                        value={qty}
                        onValue={(n) => setQty(line.item.productId, n, max)}
                      />
                      <Button size="sm" variant="secondary" aria-label="+" disabled={qty >= max} onClick={() => setQty(line.item.productId, qty + 1, max)}>
                        <Plus className="size-3.5" />
                      </Button>
                    </div>
                    <span className="w-24 text-right text-[14px] font-medium">{qty > 0 ? formatMoney(refundFor(line, qty)) : '—'}</span>
                  </li>
                );
              })}
            </ul>
            {amount > 0 && (
              <p className="flex justify-between text-[16px] font-semibold">
                <span>{t('pos.return.amount', 'Return amount')}</span>
                <span data-return-amount>{formatMoney(amount)}</span>
              </p>
            )}
          </>
        )}
      </div>
    </ResponsiveDialog>
  );
}
