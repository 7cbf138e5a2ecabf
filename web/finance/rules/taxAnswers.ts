// The server's tax answers are used only in the right shape: anything else reads as no answer, and the local
// tables answer instead.
import { DEFAULT_TAX_SETTINGS } from './taxPresets';
import type { TaxPeriod, TaxPeriodType, TaxRegime, TaxSettings } from '../types';

const REGIMES: readonly TaxRegime[] = ['vat_income', 'simplified_revenue', 'simplified_profit', 'custom'];
const PERIOD_TYPES: readonly TaxPeriodType[] = ['monthly', 'quarterly', 'annual'];
const DAY = /^(\d{4})-(\d{2})-(\d{2})$/;

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);
const isFinite = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);
const isRate = (value: unknown): value is number => isFinite(value) && value >= 0 && value <= 100;
const textOrNull = (value: unknown): string | null => (typeof value === 'string' ? value : null);

export function isCalendarDay(value: unknown): value is string {
  if (typeof value !== 'string') return false;
  const parts = DAY.exec(value);
  if (!parts) return false;
  const [year, month, day] = [Number(parts[1]), Number(parts[2]), Number(parts[3])];
  const date = new Date(Date.UTC(year, month - 1, day));
  return date.getUTCFullYear() === year && date.getUTCMonth() === month - 1 && date.getUTCDate() === day;
}

// Regime, period type and the three rates must be there and readable; the rest falls back to the defaults.
export function readTaxSettingsAnswer(answer: unknown, businessId: string): TaxSettings | null {
  if (!isRecord(answer)) return null;
  const { regime, periodType, vatRate, incomeTaxRate, simplifiedRate, vatInclusive } = answer;
  if (!REGIMES.includes(regime as TaxRegime) || !PERIOD_TYPES.includes(periodType as TaxPeriodType)) return null;
  if (!isRate(vatRate) || !isRate(incomeTaxRate) || !isRate(simplifiedRate)) return null;
  return {
    ...DEFAULT_TAX_SETTINGS,
    businessId,
    regime: regime as TaxRegime,
    periodType: periodType as TaxPeriodType,
    vatRate,
    incomeTaxRate,
    simplifiedRate,
    vatInclusive: vatInclusive === undefined ? DEFAULT_TAX_SETTINGS.vatInclusive : vatInclusive === true || vatInclusive === 1,
    presetKey: textOrNull(answer.presetKey),
    notes: textOrNull(answer.notes),
  };
}

const FIGURES = ['revenue', 'costOfGoods', 'profit', 'vatAmount', 'incomeTaxAmount', 'totalTax'] as const;

// An id, two real dates in order and finite figures; otherwise null.
export function readTaxPeriodAnswer(answer: unknown, businessId: string): TaxPeriod | null {
  if (!isRecord(answer)) return null;
  const { id, startDate, endDate, overrideTotal } = answer;
  if (typeof id !== 'string' || id === '' || !isCalendarDay(startDate) || !isCalendarDay(endDate) || endDate < startDate) return null;
  if (!FIGURES.every((field) => isFinite(answer[field]))) return null;
  if (overrideTotal != null && !isFinite(overrideTotal)) return null;
  const now = new Date().toISOString();
  const time = (value: unknown) => (typeof value === 'string' && value !== '' ? value : now);
  return {
    id,
    businessId,
    startDate,
    endDate,
    revenue: answer.revenue as number,
    costOfGoods: answer.costOfGoods as number,
    profit: answer.profit as number,
    vatAmount: answer.vatAmount as number,
    incomeTaxAmount: answer.incomeTaxAmount as number,
    totalTax: answer.totalTax as number,
    overrideTotal: overrideTotal == null ? null : (overrideTotal as number),
    status: answer.status === 'filed' ? 'filed' : 'draft',
    notes: textOrNull(answer.notes),
    calculatedAt: time(answer.calculatedAt),
    createdAt: time(answer.createdAt),
    updatedAt: time(answer.updatedAt),
  };
}

// A list answer counts only when every period in it is readable and it holds at least one.
export function readTaxPeriodsAnswer(answer: unknown, businessId: string): TaxPeriod[] | null {
  if (!Array.isArray(answer) || answer.length === 0) return null;
  const periods = answer.map((item) => readTaxPeriodAnswer(item, businessId));
  return periods.every((period): period is TaxPeriod => period !== null) ? periods : null;
}

// Fields left undefined are dropped, so the defaults fill them in a merge.
export const definedFields = <T extends object>(value: T): Partial<T> =>
  Object.fromEntries(Object.entries(value).filter(([, v]) => v !== undefined)) as Partial<T>;
