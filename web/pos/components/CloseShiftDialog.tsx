import { useState } from 'react';
import { Button, Modal, Textarea, NumberValueField } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import { subtractMoney } from '@/app/money';
import type { PosSessionReport } from '../types';

export interface CloseShiftDialogProps {
  open: boolean;
  report: PosSessionReport | null;
  onClose: () => void;
  onConfirm: (actualCash: number, note?: string) => void;
  isLoading: boolean;
}

export function CloseShiftDialog({ open, report, onClose, onConfirm, isLoading }: CloseShiftDialogProps) {
  const t = useTranslate();
  const [actual, setActual] = useState(0);
  const [note, setNote] = useState('');
  const expected = report?.expectedCash ?? 0;
  const difference = subtractMoney(actual, expected);
  return (
    <Modal
      open={open}
      onClose={onClose}
      size="sm"
      title={t('pos.shift.close', 'Close shift')}
      footer={
        <>
          <Button variant="ghost" onClick={onClose} disabled={isLoading}>
            {t('common.cancel', 'Cancel')}
          </Button>
          <Button type="submit" form="pos-close-shift" variant="danger" loading={isLoading} data-testid="pos-close-shift-submit">
            {t('pos.shift.close', 'Close shift')}
          </Button>
        </>
      }
    >
      <form
        id="pos-close-shift"
        className="flex flex-col gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          if (!isLoading) onConfirm(actual, note.trim() ? note : undefined);
        }}
      >
        {report && (
          <p className="flex justify-between text-[14px]">
            <span className="text-fg-secondary">{t('pos.shift.expectedCash', 'Expected cash')}</span>
            <span className="font-semibold">{formatMoney(expected)}</span>
          </p>
        )}
        <NumberValueField name="actualCash" label={t('pos.shift.actualCash', 'Actual cash in register')} min={0} placeholder="0" autoFocus value={actual} onValue={setActual} />
        {actual > 0 && (
          <p className="flex justify-between text-[14px]">
            {difference >= 0 ? (
              <>
                <span className="text-fg-secondary">{t('pos.shift.surplus', 'Surplus')}</span>
                <span className="font-medium text-success-text">+{formatMoney(difference)}</span>
              </>
            ) : (
              <>
                <span className="text-fg-secondary">{t('pos.shift.shortage', 'Shortage')}</span>
                <span className="font-medium text-error-text">{formatMoney(difference)}</span>
              </>
            )}
          </p>
        )}
        <Textarea
          label={t('pos.shift.note', 'Note (optional)')}
          placeholder={t('pos.shift.notePlaceholder', 'Comment on the shift')}
          rows={3}
          value={note}
          onChange={(event) => setNote(event.target.value)}
        />
      </form>
    </Modal>
  );
}
