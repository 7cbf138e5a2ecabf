// Ending a game: the time played, the amount (suggested from the tariff), how it is paid and a note.
import { useEffect, useState } from 'react';
import { Button, Input, NumberField, ResponsiveDialog, Select } from '@/app/ui';
import { fillPlaceholders, formatMoney, parseTypedNumber, useTranslate } from '@/i18n';
import type { EndDialogResult } from '../hooks/useBilliardPage';
import { useBilliardClock } from '../hooks/useBilliardClock';
import { formatDurationMinutes, minutesSince } from '../rules/durations';
import { suggestedAmount } from '../rules/sessionEnd';
import type { BilliardPaymentMethod, BilliardTable, BilliardTariff } from '../types';
import { DialogError } from './DialogError';

const REFRESH_MS = 5000;

export interface EndSessionDialogProps {
  open: boolean;
  table: BilliardTable | null;
  tariffs: readonly BilliardTariff[];
  loading: boolean;
  error: string | null;
  onEnd: (result: EndDialogResult) => void;
  onClose: () => void;
}

export function EndSessionDialog({ open, table, tariffs, loading, error, onEnd, onClose }: EndSessionDialogProps) {
  const t = useTranslate();
  const now = useBilliardClock(REFRESH_MS);
  const session = table?.activeSession;
  const [amountText, setAmountText] = useState('');
  const [paymentMethod, setPaymentMethod] = useState<BilliardPaymentMethod>('cash');
  const [note, setNote] = useState('');

  // The suggestion is made on opening and when the session's start or tariff changes, not on every tick.
  const tariffKey = `${session?.startedAt ?? ''}|${session?.tariffId ?? ''}`;
  useEffect(() => {
    if (!open || !session) return;
    setPaymentMethod('cash');
    setNote('');
    const suggestion = suggestedAmount(session, tariffs);
    setAmountText(suggestion === null ? '' : String(suggestion));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, tariffKey]);

  if (!table || !session) return null;
  const minutes = minutesSince(session.startedAt, now);
  const tariff = tariffs.find((candidate) => candidate.id === session.tariffId);
  const parsed = amountText.trim() === '' ? 0 : parseTypedNumber(amountText);
  const amountProblem =
    parsed === null || !Number.isFinite(parsed)
      ? t('billiard.error.amountNotNumber', 'Enter the amount as a number')
      : parsed < 0
        ? t('billiard.error.amountNegative', 'The amount cannot be negative')
        : undefined;

  const confirm = () => {
    if (amountProblem || parsed === null) return;
    onEnd({ sessionId: session.id, tableId: table.id, durationMinutes: minutes, amount: parsed, paymentMethod, note: note.trim() || undefined });
  };

  return (
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      title={fillPlaceholders(t('billiard.sessionEnd.title', 'End game: {tableName}'), { tableName: table.name })}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button onClick={confirm} loading={loading} disabled={loading || Boolean(amountProblem)} data-testid="billiard-end-confirm">
            {t('billiard.sessionEnd.acceptPayment', '✓ Accept Payment')}
            {amountText.trim() !== '' && !amountProblem && parsed !== null ? ` ${formatMoney(parsed)}` : ''}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-4">
        <div className="flex items-baseline justify-between gap-3 rounded-md bg-subtle px-3 py-2">
          <span className="text-[13px] text-fg-secondary">{t('billiard.sessionEnd.duration', 'Duration')}</span>
          <span className="text-[18px] font-semibold text-fg" data-testid="billiard-end-duration">
            {formatDurationMinutes(minutes, t)}
          </span>
        </div>
        {session.isUnlimited && tariff && (
          <p className="text-[13px] text-fg-secondary">
            {fillPlaceholders(t('billiard.sessionEnd.tariffHint', 'Tariff {duration} = {price} → proportional calculation'), {
              duration: formatDurationMinutes(tariff.durationMinutes, t),
              price: formatMoney(tariff.price),
            })}
          </p>
        )}
        <NumberField
          label={t('billiard.sessionEnd.amountLabel', 'Amount due')}
          value={amountText}
          error={amountProblem}
          onText={setAmountText}
          data-testid="billiard-end-amount"
        />
        <Select
          label={t('billiard.sessionEnd.paymentMethodLabel', 'Payment method')}
          value={paymentMethod}
          onChange={(event) => setPaymentMethod(event.target.value as BilliardPaymentMethod)}
          options={[
            { value: 'cash', label: t('billiard.payMethod.cash', 'Cash') },
            { value: 'card', label: t('billiard.payMethod.card', 'Card') },
            { value: 'account', label: t('billiard.payMethod.account', 'On account') },
          ]}
        />
        <Input label={t('billiard.sessionEnd.noteLabel', 'Note')} value={note} onChange={(event) => setNote(event.target.value)} />
        <DialogError message={error} />
      </div>
    </ResponsiveDialog>
  );
}
