// Row-to-record mapping of the tax tables.
import type { TaxPeriod, TaxPeriodStatus, TaxPeriodType, TaxRegime, TaxSettings } from '../types';
import type { DbRow } from './rows';

export const TAX_PERIOD_COLUMNS =
  'id, business_id, start_date, end_date, revenue, cost_of_goods, profit, vat_amount, income_tax_amount, total_tax, override_total, status, notes, calculated_at, created_at, updated_at';

const text = (value: unknown) => (value == null ? null : String(value));

export function toTaxSettings(row: DbRow): TaxSettings {
  return {
    businessId: String(row.business_id),
    regime: row.regime as TaxRegime,
    vatRate: Number(row.vat_rate),
    vatInclusive: Boolean(Number(row.vat_inclusive)),
    incomeTaxRate: Number(row.income_tax_rate),
    simplifiedRate: Number(row.simplified_rate),
    taxBase: 'revenue',
    periodType: row.period_type as TaxPeriodType,
    presetKey: text(row.preset_key),
    notes: text(row.notes),
  };
}

export function toTaxPeriod(row: DbRow): TaxPeriod {
  return {
    id: String(row.id),
    businessId: String(row.business_id),
    startDate: String(row.start_date),
    endDate: String(row.end_date),
    revenue: Number(row.revenue),
    costOfGoods: Number(row.cost_of_goods),
    profit: Number(row.profit),
    vatAmount: Number(row.vat_amount),
    incomeTaxAmount: Number(row.income_tax_amount),
    totalTax: Number(row.total_tax),
    overrideTotal: row.override_total == null ? null : Number(row.override_total),
    status: row.status as TaxPeriodStatus,
    notes: text(row.notes),
    calculatedAt: String(row.calculated_at),
    createdAt: String(row.created_at),
    updatedAt: String(row.updated_at),
  };
}
