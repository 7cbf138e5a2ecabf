import { ChevronDown, ChevronUp } from 'lucide-react';
import { useEffect, useState } from 'react';
import { Button, Card, classNames, NumberField, Select, Switch, Textarea } from '@/app/ui';
import { formatQuantity, useTranslate } from '@/i18n';
import { readRate, type FieldReading } from '../rules/taxFields';
import { applyPreset, findPreset, TAX_PRESETS } from '../rules/taxPresets';
import type { TaxPeriodType, TaxRegime, TaxSettings } from '../types';

type Form = Omit<TaxSettings, 'businessId'>;
type RateField = 'vatRate' | 'incomeTaxRate' | 'simplifiedRate';

export interface TaxSettingsPanelProps {
  settings: TaxSettings;
  saving: boolean;
  onSave: (form: Form, done: () => void) => void;
}

const REGIMES: [TaxRegime, string, string][] = [
  ['vat_income', 'tax.regime.vatIncome', 'VAT + income tax'],
  ['simplified_revenue', 'tax.regime.simplifiedRevenue', 'Simplified, on revenue'],
  ['simplified_profit', 'tax.regime.simplifiedProfit', 'Simplified, income minus expenses'],
  ['custom', 'tax.regime.custom', 'Custom'],
];

export const PERIOD_TYPES: [TaxPeriodType, string, string][] = [
  ['monthly', 'tax.period.monthly', 'Monthly'],
  ['quarterly', 'tax.period.quarterly', 'Quarterly'],
  ['annual', 'tax.period.annual', 'Annual'],
];

const RATE_ERRORS: Record<Exclude<FieldReading, { ok: true }>['error'], [string, string]> = {
  unreadable: ['tax.field.unreadable', 'Not a number'],
  negative: ['tax.field.negative', 'Cannot be below 0'],
  aboveHundred: ['tax.field.aboveHundred', 'Cannot be above 100'],
};

const formOf = ({ businessId: _, ...form }: TaxSettings): Form => form;
const rateTexts = (form: Form): Record<RateField, string> => ({
  vatRate: formatQuantity(form.vatRate),
  incomeTaxRate: formatQuantity(form.incomeTaxRate),
  simplifiedRate: formatQuantity(form.simplifiedRate),
});

// Starts open while no preset is stored; its fields follow the loaded settings whenever they change.
export function TaxSettingsPanel({ settings, saving, onSave }: TaxSettingsPanelProps) {
  const t = useTranslate();
  const [open, setOpen] = useState(settings.presetKey === null);
  const [form, setForm] = useState<Form>(() => formOf(settings));
  const [rates, setRates] = useState(() => rateTexts(formOf(settings)));
  useEffect(() => {
    setForm(formOf(settings));
    setRates(rateTexts(formOf(settings)));
  }, [settings]);

  const readings = { vatRate: readRate(rates.vatRate), incomeTaxRate: readRate(rates.incomeTaxRate), simplifiedRate: readRate(rates.simplifiedRate) };
  const errorOf = (field: RateField) => {
    const reading = readings[field];
    return reading.ok ? undefined : t(...RATE_ERRORS[reading.error]);
  };
  const vatShown = form.regime === 'vat_income' || form.regime === 'custom' || (readings.vatRate.ok && (readings.vatRate.value ?? 0) > 0);
  const incomeShown = form.regime === 'vat_income' || form.regime === 'custom';
  const shownRates: RateField[] = [...(vatShown ? ['vatRate' as const] : []), ...(incomeShown ? ['incomeTaxRate' as const] : ['simplifiedRate' as const])];
  const valid = shownRates.every((field) => readings[field].ok);
  const setRate = (field: RateField, text: string) => {
    setRates((current) => ({ ...current, [field]: text }));
    setForm((current) => ({ ...current, presetKey: 'custom' }));
  };
  const save = () => {
    if (!valid) return;
    const numbers = Object.fromEntries((Object.keys(readings) as RateField[]).map((field) => [field, readings[field].ok ? (readings[field].value ?? 0) : form[field]]));
    onSave({ ...form, ...numbers, notes: form.notes?.trim() || null }, () => setOpen(false));
  };
  const chosen = findPreset(settings.presetKey);
  const label = (key: string, fallback: string) => `${t(key, fallback)} (%)`;

  return (
    <Card className="flex flex-col gap-3">
      <button type="button" className="flex w-full items-center justify-between gap-2 text-left" aria-expanded={open} onClick={() => setOpen(!open)}>
        <span className="min-w-0">
          <span className="block font-semibold text-fg">{t('tax.settings.title', 'Tax regime')}</span>
          {!open && settings.presetKey && <span className="block break-words text-[13px] text-fg-secondary">{chosen ? t(chosen.labelKey, chosen.label) : settings.presetKey}</span>}
        </span>
        {open ? <ChevronUp size={16} className="shrink-0" /> : <ChevronDown size={16} className="shrink-0" />}
      </button>
      {open && (
        <div className="flex flex-col gap-3">
          <div>
            <div className="mb-1.5 text-[13px] font-medium text-fg">{t('tax.settings.preset', 'Preset')}</div>
            <div className="grid gap-2 sm:grid-cols-2 xl:grid-cols-3">
              {TAX_PRESETS.map((preset) => (
                <button
                  key={preset.key}
                  type="button"
                  aria-pressed={form.presetKey === preset.key}
                  onClick={() => {
                    const next = applyPreset(form, preset);
                    setForm(next);
                    setRates(rateTexts(next));
                  }}
                  className={classNames(
                    'min-w-0 rounded-lg border px-3 py-2 text-left text-[13px] transition-colors',
                    form.presetKey === preset.key ? 'border-primary bg-primary-subtle text-fg' : 'border-line bg-base text-fg hover:bg-inset',
                  )}
                >
                  <span className="block break-words">{t(preset.labelKey, preset.label)}</span>
                  {preset.hintKey && <span className="mt-0.5 block break-words text-[12px] text-fg-secondary">{t(preset.hintKey)}</span>}
                </button>
              ))}
            </div>
          </div>
          <div className="grid gap-3 sm:grid-cols-2">
            <Select
              label={t('tax.settings.regime', 'Regime')}
              value={form.regime}
              onChange={(e) => setForm({ ...form, regime: e.target.value as TaxRegime, presetKey: 'custom' })}
              options={REGIMES.map(([value, key, fallback]) => ({ value, label: t(key, fallback) }))}
            />
            <Select
              label={t('tax.settings.period', 'Tax period')}
              value={form.periodType}
              onChange={(e) => setForm({ ...form, periodType: e.target.value as TaxPeriodType })}
              options={PERIOD_TYPES.map(([value, key, fallback]) => ({ value, label: t(key, fallback) }))}
            />
            {vatShown && (
              <>
                <NumberField label={label('tax.settings.vatRate', 'VAT rate')} value={rates.vatRate} error={errorOf('vatRate')} onText={(text) => setRate('vatRate', text)} />
                <Switch
                  label={t('tax.settings.vatInclusive', 'VAT in prices')}
                  hint={form.vatInclusive ? t('tax.settings.vatInclusiveYes', 'Included in price') : t('tax.settings.vatInclusiveNo', 'Added on top')}
                  checked={form.vatInclusive}
                  onChange={(vatInclusive) => setForm({ ...form, vatInclusive })}
                />
              </>
            )}
            {incomeShown ? (
              <NumberField
                label={label('tax.settings.incomeTaxRate', 'Profit tax rate')}
                value={rates.incomeTaxRate}
                error={errorOf('incomeTaxRate')}
                onText={(text) => setRate('incomeTaxRate', text)}
              />
            ) : (
              <NumberField
                label={label('tax.settings.simplifiedRate', 'Simplified tax rate')}
                value={rates.simplifiedRate}
                error={errorOf('simplifiedRate')}
                onText={(text) => setRate('simplifiedRate', text)}
              />
            )}
          </div>
          <Textarea
            label={t('tax.settings.notes', 'Notes')}
            rows={2}
            placeholder={t('tax.settings.notesPlaceholder', 'Such as filing deadlines')}
            value={form.notes ?? ''}
            onChange={(e) => setForm({ ...form, notes: e.target.value })}
          />
          <div className="flex justify-end">
            <Button size="sm" loading={saving} disabled={!valid} onClick={save}>
              {t('tax.settings.save', 'Save')}
            </Button>
          </div>
        </div>
      )}
    </Card>
  );
}
