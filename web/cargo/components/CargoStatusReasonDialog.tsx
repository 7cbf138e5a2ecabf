import { useState } from 'react';
import { Button, Modal, Textarea } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { orderStatusText } from '../orderStatusText';

export interface CargoStatusReasonDialogProps {
  status: 'failed' | 'cancelled';
  busy: boolean;
  onConfirm: (reason: string) => void;
  onClose: () => void;
}

// A failed or cancelled order needs its reason, kept as the note of the history row.
export function CargoStatusReasonDialog({ status, busy, onConfirm, onClose }: CargoStatusReasonDialogProps) {
  const t = useTranslate();
  const [reason, setReason] = useState('');
  const failed = status === 'failed';
  const ready = reason.trim() !== '' && !busy;
  return (
    <Modal
      open
      onClose={onClose}
      size="sm"
      title={failed ? t('cargo.order.failedReason', 'Failed delivery reason') : t('cargo.order.cancelReason', 'Cancellation reason')}
      description={t('cargo.order.reasonHint', 'Enter the reason. It will be saved in the status history.')}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="secondary" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button variant={failed ? 'danger' : 'primary'} disabled={!ready} loading={busy} onClick={() => ready && onConfirm(reason.trim())}>
            {orderStatusText(status)}
          </Button>
        </div>
      }
    >
      <Textarea
        autoFocus
        rows={3}
        aria-label={failed ? t('cargo.order.failedReason', 'Failed delivery reason') : t('cargo.order.cancelReason', 'Cancellation reason')}
        placeholder={failed ? t('cargo.order.failedPlaceholder', '') : t('cargo.order.cancelPlaceholder', '')}
        value={reason}
        onChange={(event) => setReason(event.target.value)}
      />
    </Modal>
  );
}
