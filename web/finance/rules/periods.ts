// The period bar: presets counted back from today's local date, or two custom dates.
import { addDaysIsoDate, toLocalIsoDate } from '@/i18n';

export type FinancePeriodPreset = '7d' | '30d' | '90d' | '365d' | 'custom';

export const FINANCE_PERIOD_PRESETS: readonly { value: FinancePeriodPreset; labelKey: string; fallback: string; days: number }[] = [
  { value: '7d', labelKey: 'finance.period.7d', fallback: '7 days', days: 7 },
  { value: '30d', labelKey: 'finance.period.30d', fallback: '30 days', days: 30 },
  { value: '90d', labelKey: 'finance.period.90d', fallback: '90 days', days: 90 },
  { value: '365d', labelKey: 'finance.period.365d', fallback: '1 year', days: 365 },
  { value: 'custom', labelKey: 'finance.period.custom', fallback: 'Custom', days: 0 },
];

export const DEFAULT_PRESET: FinancePeriodPreset = '30d';

export interface FinancePeriod {
  from: string;
  to: string;
}

const DAY = /^\d{4}-\d{2}-\d{2}$/;

// The days of a preset, both included; null for a custom period with an empty or unreadable date or its end
// before its start, which runs no query.
export function periodOf(preset: string, customFrom: string, customTo: string, today: Date = new Date()): FinancePeriod | null {
  if (preset === 'custom') {
    if (!DAY.test(customFrom) || !DAY.test(customTo) || customTo < customFrom) return null;
    return { from: customFrom, to: customTo };
  }
  const days = FINANCE_PERIOD_PRESETS.find((p) => p.value === preset && p.value !== 'custom')?.days ?? 30;
  return { from: addDaysIsoDate(-(days - 1), today), to: toLocalIsoDate(today) };
}
