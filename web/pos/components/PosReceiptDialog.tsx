import { Printer } from 'lucide-react';
import { formatPackagedQty, hasPackaging, unitShortLabel } from '@/catalogue';
import { Badge, Button, Modal, Spinner } from '@/app/ui';
import { fillPlaceholders, formatDateTime, formatMoney, formatQuantity, useTranslate } from '@/i18n';
import { usePosReceiptDetail } from '../hooks/usePosReceiptDetail';
import { printReceipt } from '../print/printReceipt';
import type { PosReceipt } from '../types';
import { paymentMethodLabel, receiptTypeLabel } from './receiptLabels';

export interface PosReceiptDialogProps {
  receipt: PosReceipt | null;
  onClose: () => void;
}

const Row = ({ label, value, className }: { label: string; value: string; className?: string }) => (
  <p className={`flex justify-between text-[14px] ${className ?? ''}`}>
    <span className="text-fg-secondary">{label}</span>
    <span>{value}</span>
  </p>
);

// Shows and prints the receipt as stored, read afresh with its lines.
export function PosReceiptDialog({ receipt, onClose }: PosReceiptDialogProps) {
  const t = useTranslate();
  const detail = usePosReceiptDetail(receipt?.id);
  if (!receipt) return null;
  const shown = detail.data ?? receipt;
  const items = shown.items ?? [];
  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={fillPlaceholders(t('pos.receipt.title', 'Receipt #{number}'), { number: shown.receiptNumber })}
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            {t('common.close', 'Close')}
          </Button>
          <Button data-testid="pos-print-receipt" leftIcon={<Printer className="size-4" />} disabled={!detail.data} onClick={() => detail.data && printReceipt(detail.data)}>
            {t('pos.receipt.print', 'Print')}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-4" data-receipt-number={shown.receiptNumber}>
        <div className="flex items-center justify-between text-[13px] text-fg-secondary">
          <span>{formatDateTime(shown.createdAt)}</span>
          <Badge variant={shown.type === 'sale' ? 'success' : 'error'}>{receiptTypeLabel(t, shown.type)}</Badge>
        </div>
        {detail.isLoading ? (
          <Spinner />
        ) : items.length === 0 ? (
          <p className="text-[14px] text-fg-secondary">{t('pos.receipt.itemsUnavailable', 'Receipt items unavailable')}</p>
        ) : (
          <div className="overflow-x-auto">
            <table className="w-full text-[13px]">
              <thead className="text-left text-[11px] uppercase text-fg-secondary">
                <tr>
                  <th className="py-1 pr-2">{t('stock.table.product', 'Product')}</th>
                  <th className="py-1 pr-2 text-right">{t('stock.table.qty', 'Quantity')}</th>
                  <th className="py-1 pr-2 text-right">{t('pos.price', 'Price')}</th>
                  <th className="py-1 pr-2 text-right">{t('pos.discount', 'Discount')}</th>
                  <th className="py-1 text-right">{t('pos.total', 'Total')}</th>
                </tr>
              </thead>
              <tbody>
                {items.map((item) => (
                  <tr key={item.id} className="border-t border-line-subtle">
                    <td className="py-1.5 pr-2">
                      <span className="block text-fg">{item.productName}</span>
                      {item.sku && <span className="block text-[12px] text-fg-tertiary">{item.sku}</span>}
                    </td>
                    <td className="py-1.5 pr-2 text-right">{hasPackaging(item) ? formatPackagedQty(item.qty, item, unitShortLabel('unit_pcs')) : formatQuantity(item.qty)}</td>
                    <td className="py-1.5 pr-2 text-right">{formatMoney(item.price)}</td>
                    <td className="py-1.5 pr-2 text-right">{item.discountPct > 0 ? `${formatQuantity(item.discountPct)}%` : '—'}</td>
                    <td className="py-1.5 text-right">{formatMoney(item.lineTotal)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        )}
        <div className="flex flex-col gap-1 border-t border-line-subtle pt-3">
          <Row label={t('pos.subtotal', 'Subtotal')} value={formatMoney(shown.subtotal)} />
          {shown.discountAmount > 0 && <Row label={t('pos.discount', 'Discount')} value={`-${formatMoney(shown.discountAmount)}`} className="text-error-text" />}
          <Row label={t('pos.total', 'Total')} value={formatMoney(shown.total)} className="text-[16px] font-semibold" />
        </div>
        <div className="flex flex-col gap-1 border-t border-line-subtle pt-3">
          <p className="flex items-center justify-between text-[14px]">
            <span className="text-fg-secondary">{t('pos.payment.method', 'Payment method')}</span>
            <Badge variant="neutral">{paymentMethodLabel(t, shown.paymentMethod)}</Badge>
          </p>
          {shown.cashGiven !== null && <Row label={t('pos.payment.received', 'Received')} value={formatMoney(shown.cashGiven)} />}
          {shown.changeGiven !== null && shown.changeGiven > 0 && <Row label={t('pos.change', 'Change')} value={formatMoney(shown.changeGiven)} />}
        </div>
      </div>
    </Modal>
  );
}
