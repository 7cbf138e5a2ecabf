import { useEffect, useState } from 'react';
import { acceptedTypedNumber } from '@/app/money';
import { Button, classNames, NumberField, ResponsiveDialog, Textarea } from '@/app/ui';
import { fillPlaceholders, formatDate, formatQuantity, useTranslate } from '@/i18n';
import type { BatchWriteOff, ExpiryBatch } from '../types';

export interface WriteOffDialogProps {
  batch: ExpiryBatch | null;
  businessId: string;
  isSaving: boolean;
  onClose: () => void;
  onSubmit: (writeOff: BatchWriteOff) => void;
}

export function WriteOffDialog({ batch, businessId, isSaving, onClose, onSubmit }: WriteOffDialogProps) {
  const t = useTranslate();
  const [qty, setQty] = useState('');
  const [reason, setReason] = useState('');
  useEffect(() => {
    if (!batch) return;
    setQty(formatQuantity(batch.qtyRemaining));
    setReason('');
  }, [batch]);
  if (!batch) return <ResponsiveDialog open={false} onClose={onClose} title="" />;

  const limits = { min: 0, aboveMin: true, max: batch.qtyRemaining, quantity: true };
  const amount = acceptedTypedNumber(qty, limits);
  const valid = amount !== null;
  const d = batch.daysUntilExpiry;
  const expiryLine =
    d < 0
      ? fillPlaceholders(t('expiry.writeOff.expiredLabel', 'Expired on {date}, {days} days ago'), { date: formatDate(batch.expiresAt), days: -d })
      : d === 0
        ? t('expiry.writeOff.todayLabel', 'Expires today')
        : d === 1
          ? t('expiry.writeOff.tomorrowLabel', 'Expires tomorrow')
          : fillPlaceholders(t('expiry.writeOff.daysLabel', 'Expires in {days} days'), { days: d });
  const submit = () => {
    if (amount === null) return;
    onSubmit({
      businessId,
      warehouseId: batch.warehouseId,
      productId: batch.productId,
      batchNumber: batch.batchNumber,
      expiresAt: batch.expiresAt,
      qty: amount,
      ...(reason.trim() ? { note: reason.trim() } : {}),
    });
  };

  return (
    <ResponsiveDialog
      open
      onClose={onClose}
      title={t('expiry.writeOff.title', 'Write off a batch')}
      footer={
        <>
          <Button variant="ghost" disabled={isSaving} onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button variant="danger" disabled={isSaving || !valid} loading={isSaving} onClick={submit}>
            {t('expiry.writeOff.submit', 'Write off')}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-3 text-[13px]">
        <div>
          <div className="text-[15px] font-semibold text-fg">{batch.productName}</div>
          <div className="text-fg-secondary">
            {batch.batchNumber ? fillPlaceholders(t('expiry.writeOff.batch', 'Batch {batch}'), { batch: batch.batchNumber }) : t('expiry.writeOff.noBatch', 'No batch number')} · {batch.warehouseName}
          </div>
          <div className={classNames(d < 0 ? 'text-error-text' : d <= 7 ? 'text-warning-text' : d <= 30 ? 'text-warning-text' : 'text-fg-secondary')}>{expiryLine}</div>
        </div>
        <NumberField
          label={t('expiry.writeOff.qty', 'Quantity')}
          {...limits}
          hint={fillPlaceholders(t('expiry.writeOff.available', 'Available: {qty}'), { qty: formatQuantity(batch.qtyRemaining) })}
          value={qty}
          onText={setQty}
        />
        <Textarea label={t('expiry.writeOff.reason', 'Reason')} rows={3} placeholder={t('productForm.optional', 'Optional')} value={reason} onChange={(e) => setReason(e.target.value)} />
      </div>
    </ResponsiveDialog>
  );
}
