// Starting a game at a table: a tariff's set time, or open-ended with a tariff for the price at the end.
import { useEffect, useMemo, useState } from 'react';
import { Button, Input, ResponsiveDialog } from '@/app/ui';
import { fillPlaceholders, formatMoney, useTranslate } from '@/i18n';
import type { StartDialogResult } from '../hooks/useBilliardPage';
import { formatDurationMinutes } from '../rules/durations';
import { sortTariffs } from '../rules/tables';
import type { BilliardTable, BilliardTariff } from '../types';
import { ChoiceButton } from './ChoiceButton';
import { DialogError } from './DialogError';

const UNLIMITED = '__unlimited__';
const NO_TARIFF = '__no_tariff__';

export interface StartSessionDialogProps {
  open: boolean;
  table: BilliardTable | null;
  tariffs: readonly BilliardTariff[];
  loading: boolean;
  error: string | null;
  onStart: (result: StartDialogResult) => void;
  onClose: () => void;
}

export function StartSessionDialog({ open, table, tariffs, loading, error, onStart, onClose }: StartSessionDialogProps) {
  const t = useTranslate();
  const sorted = useMemo(() => sortTariffs(tariffs), [tariffs]);
  const [choice, setChoice] = useState(UNLIMITED);
  const [calcTariff, setCalcTariff] = useState(NO_TARIFF);
  const [note, setNote] = useState('');

  useEffect(() => {
    if (!open) return;
    setChoice(sorted[0]?.id ?? UNLIMITED);
    setCalcTariff(NO_TARIFF);
    setNote('');
    // Each opening starts afresh; later tariff refreshes keep the choice.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  if (!table) return null;
  const chosen = sorted.find((tariff) => tariff.id === choice);
  const durationText = (tariff: BilliardTariff) => formatDurationMinutes(tariff.durationMinutes, t);

  const confirm = () => {
    const trimmed = note.trim() || undefined;
    if (chosen) {
      onStart({ tableId: table.id, tariffId: chosen.id, timedMinutes: chosen.durationMinutes, note: trimmed });
    } else {
      onStart({ tableId: table.id, tariffId: calcTariff === NO_TARIFF ? null : calcTariff, timedMinutes: null, note: trimmed });
    }
  };

  return (
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      title={fillPlaceholders(t('billiard.sessionStart.title', 'Start game: {tableName}'), { tableName: table.name })}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button onClick={confirm} loading={loading} disabled={loading} data-testid="billiard-start-confirm">
            {t('billiard.sessionStart.startBtn', 'Start')}
            {chosen ? ` — ${formatMoney(chosen.price)}` : ''}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-4">
        <section className="flex flex-col gap-2">
          <h3 className="text-[13px] font-medium text-fg-secondary">{t('billiard.sessionStart.selectDuration', 'Choose the duration')}</h3>
          {sorted.map((tariff) => (
            <ChoiceButton key={tariff.id} chosen={choice === tariff.id} onChoose={() => setChoice(tariff.id)}>
              <span className="min-w-0 truncate" data-clamped>
                {durationText(tariff)}
                {tariff.name !== durationText(tariff) && <span className="text-fg-secondary"> · {tariff.name}</span>}
              </span>
              <span className="shrink-0 font-medium">{formatMoney(tariff.price)}</span>
            </ChoiceButton>
          ))}
          <ChoiceButton chosen={choice === UNLIMITED} onChoose={() => setChoice(UNLIMITED)}>
            <span>{t('billiard.sessionStart.unlimited', '∞ Unlimited')}</span>
            <span className="shrink-0 text-[12px] text-fg-secondary">{t('billiard.sessionStart.manualEnd', 'End manually')}</span>
          </ChoiceButton>
        </section>
        {choice === UNLIMITED && sorted.length > 0 && (
          <section className="flex flex-col gap-2">
            <h3 className="text-[13px] font-medium text-fg-secondary">{t('billiard.sessionStart.tariffForCalc', 'Tariff for billing')}</h3>
            <ChoiceButton chosen={calcTariff === NO_TARIFF} onChoose={() => setCalcTariff(NO_TARIFF)}>
              <span>{t('billiard.sessionStart.noTariff', 'No tariff')}</span>
              <span className="shrink-0 text-[12px] text-fg-secondary">{t('billiard.sessionStart.manualPrice', 'The amount is entered at the end')}</span>
            </ChoiceButton>
            {sorted.map((tariff) => (
              <ChoiceButton key={tariff.id} chosen={calcTariff === tariff.id} onChoose={() => setCalcTariff(tariff.id)}>
                <span className="min-w-0 truncate" data-clamped>{durationText(tariff)}</span>
                <span className="shrink-0 font-medium">{formatMoney(tariff.price)}</span>
              </ChoiceButton>
            ))}
          </section>
        )}
        <Input
          label={t('billiard.sessionStart.noteLabel', 'Note')}
          placeholder={t('billiard.sessionStart.notePlaceholder', "For example, the guest's name")}
          value={note}
          onChange={(event) => setNote(event.target.value)}
        />
        <DialogError message={error} />
      </div>
    </ResponsiveDialog>
  );
}
