import { useEffect, useState } from 'react';
import { Button, NumberField, ResponsiveDialog, Textarea } from '@/app/ui';
import { formatMoney, formatNumber, useTranslate } from '@/i18n';
import { taxRangeText } from '../rules/taxDates';
import { readOverride } from '../rules/taxFields';
import type { TaxPeriod, TaxPeriodPatch } from '../types';

export interface AdjustTaxPeriodDialogProps {
  period: TaxPeriod | null;
  onClose: () => void;
  onSave: (period: TaxPeriod, patch: TaxPeriodPatch) => void;
}

// An emptied amount clears the override; emptied notes clear the notes.
export function AdjustTaxPeriodDialog({ period, onClose, onSave }: AdjustTaxPeriodDialogProps) {
  const t = useTranslate();
  const [override, setOverride] = useState('');
  const [notes, setNotes] = useState('');
  useEffect(() => {
    setOverride(period?.overrideTotal == null ? '' : formatNumber(period.overrideTotal, 2));
    setNotes(period?.notes ?? '');
  }, [period]);
  const reading = readOverride(override);
  const error = reading.ok ? undefined : reading.error === 'negative' ? t('tax.field.negative', 'Cannot be below 0') : t('tax.field.unreadable', 'Not a number');
  const save = () => {
    if (!period || !reading.ok) return;
    onSave(period, { overrideTotal: reading.value, notes: notes.trim() || null });
    onClose();
  };

  return (
    <ResponsiveDialog
      open={period !== null}
      onClose={onClose}
      title={t('tax.period.editTitle', 'Adjust period')}
      description={period ? taxRangeText(period.startDate, period.endDate) : undefined}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="ghost" size="sm" onClick={onClose}>
            {t('common.cancel', 'Cancel')}
          </Button>
          <Button size="sm" disabled={!reading.ok} onClick={save}>
            {t('tax.settings.save', 'Save')}
          </Button>
        </div>
      }
    >
      {period && (
        <div className="flex flex-col gap-3">
          <div className="flex justify-between gap-2 text-[14px]">
            <span className="text-fg-secondary">{t('tax.period.autoTotal', 'Auto-calculated tax')}</span>
            <span className="font-semibold tabular-nums text-fg">{formatMoney(period.totalTax)}</span>
          </div>
          <NumberField
            label={t('tax.period.overrideLabel', 'Actual tax amount (optional)')}
            placeholder={t('tax.period.overridePlaceholder', 'Leave empty to use auto-calculation')}
            value={override}
            error={error}
            onText={setOverride}
          />
          <Textarea label={t('tax.settings.notes', 'Notes')} rows={2} value={notes} onChange={(e) => setNotes(e.target.value)} />
        </div>
      )}
    </ResponsiveDialog>
  );
}
