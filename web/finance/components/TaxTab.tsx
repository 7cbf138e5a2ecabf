import { useState } from 'react';
import { Button, EmptyState, SectionHeader } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import { signTone } from '../rules/tones';
import type { TaxPeriod, TaxPeriodPatch, TaxSettings } from '../types';
import { AdjustTaxPeriodDialog } from './AdjustTaxPeriodDialog';
import { FigureCard } from './FigureCard';
import { TaxPeriodCard } from './TaxPeriodCard';
import { PERIOD_TYPES, TaxSettingsPanel } from './TaxSettingsPanel';

export interface TaxTabProps {
  settings: TaxSettings | null;
  settingsLoading: boolean;
  settingsError: boolean;
  periods: TaxPeriod[];
  periodsLoading: boolean;
  currentDraft: TaxPeriod | null;
  saving: boolean;
  onSaveSettings: (form: Omit<TaxSettings, 'businessId'>, done: () => void) => void;
  calculating: boolean;
  onCalculate: () => void;
  onUpdatePeriod: (id: string, patch: TaxPeriodPatch) => void;
}

export function TaxTab(props: TaxTabProps) {
  const t = useTranslate();
  const [editing, setEditing] = useState<TaxPeriod | null>(null);
  if (props.settingsLoading) return <p className="py-6 text-[13px] text-fg-secondary">{t('common.loading', 'Loading...')}</p>;
  if (props.settingsError || !props.settings) return <EmptyState title={t('common.loadError', 'Could not load the data')} />;
  const { settings, currentDraft: draft } = props;
  const periodType = PERIOD_TYPES.find(([value]) => value === settings.periodType);

  return (
    <div className="flex flex-col gap-4" data-testid="tax-tab">
      {draft && (
        <div className="grid grid-cols-2 gap-2 lg:grid-cols-4">
          <FigureCard label={t('tax.summary.revenue', 'Revenue')} value={formatMoney(draft.revenue)} />
          <FigureCard label={t('tax.summary.costOfGoods', 'Cost of goods')} value={formatMoney(draft.costOfGoods)} />
          <FigureCard label={t('tax.summary.profit', 'Profit')} value={formatMoney(draft.profit)} tone={signTone(draft.profit)} />
          <FigureCard label={t('tax.summary.totalTax', 'Tax due')} value={formatMoney(draft.overrideTotal ?? draft.totalTax)} large />
        </div>
      )}
      <TaxSettingsPanel settings={settings} saving={props.saving} onSave={props.onSaveSettings} />
      <div className="flex flex-wrap items-center gap-2">
        <Button size="sm" loading={props.calculating} onClick={props.onCalculate}>
          {t('tax.calculateCurrent', 'Calculate current period')}
        </Button>
        {periodType && <span className="text-[13px] text-fg-secondary">{t(periodType[1], periodType[2])}</span>}
      </div>
      <section className="flex flex-col gap-2">
        <SectionHeader title={t('tax.periods.title', 'Tax periods')} />
        {props.periodsLoading ? (
          <p className="text-[13px] text-fg-secondary">{t('common.loading', 'Loading...')}</p>
        ) : props.periods.length === 0 ? (
          <EmptyState title={t('tax.periods.empty', 'No calculated periods yet. Press "Calculate current period".')} />
        ) : (
          <div className="grid gap-2 lg:grid-cols-2">
            {props.periods.map((period) => (
              <TaxPeriodCard key={period.id} period={period} onEdit={setEditing} onMarkFiled={(p) => props.onUpdatePeriod(p.id, { status: 'filed' })} />
            ))}
          </div>
        )}
      </section>
      <AdjustTaxPeriodDialog period={editing} onClose={() => setEditing(null)} onSave={(period, patch) => props.onUpdatePeriod(period.id, patch)} />
    </div>
  );
}
