import { DateField } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { FINANCE_PERIOD_PRESETS, type FinancePeriodPreset } from '../rules/periods';
import { ChipGroup } from './ChipGroup';

export interface PeriodBarProps {
  preset: FinancePeriodPreset;
  customFrom: string;
  customTo: string;
  onPreset: (preset: FinancePeriodPreset) => void;
  onCustomFrom: (day: string) => void;
  onCustomTo: (day: string) => void;
}

export function PeriodBar({ preset, customFrom, customTo, onPreset, onCustomFrom, onCustomTo }: PeriodBarProps) {
  const t = useTranslate();
  return (
    <div className="flex flex-wrap items-end gap-2">
      <ChipGroup
        label={t('finance.period.custom', 'Custom')}
        options={FINANCE_PERIOD_PRESETS.map((p) => ({ value: p.value, label: t(p.labelKey, p.fallback) }))}
        value={preset}
        onChange={onPreset}
      />
      {preset === 'custom' && (
        <div className="flex flex-wrap items-center gap-2">
          <DateField aria-label={t('common.from', 'From')} value={customFrom} onValue={(value) => onCustomFrom(value)} containerClassName="w-[160px]" />
          <span className="text-fg-tertiary">—</span>
          <DateField aria-label={t('common.to', 'To')} value={customTo} onValue={(value) => onCustomTo(value)} containerClassName="w-[160px]" />
        </div>
      )}
    </div>
  );
}
