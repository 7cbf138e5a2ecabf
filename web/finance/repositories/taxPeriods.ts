// Tax periods: computed figures of a month, quarter or year, adjusted and marked filed. Online first; the local
// table answers when the server does not answer in the right shape.
import { isOnlineMode, onlineGet, onlinePatch, onlinePost } from '@/account/api/onlineMode';
import { getDb, type SqlValue } from '@/db/handle';
import { localDayStart } from '@/i18n';
import { readTaxPeriodAnswer, readTaxPeriodsAnswer } from '../rules/taxAnswers';
import { calculateTax } from '../rules/taxCalculation';
import type { TaxPeriod, TaxPeriodPatch, TaxSettings } from '../types';
import type { DbRow } from './rows';
import { TAX_PERIOD_COLUMNS, toTaxPeriod } from './taxRows';

// Newest dates first; periods of the same dates newest calculation first.
export async function listTaxPeriods(businessId: string): Promise<TaxPeriod[]> {
  if (isOnlineMode()) {
    const answer = readTaxPeriodsAnswer(await onlineGet('/tax/periods'), businessId);
    if (answer) return answer;
  }
  const rows = await (await getDb()).select<DbRow>(
    `SELECT ${TAX_PERIOD_COLUMNS} FROM tax_periods WHERE business_id = ? ORDER BY start_date DESC, end_date DESC, created_at DESC`,
    [businessId],
  );
  return rows.map(toTaxPeriod);
}

// Answers the period as stored: an existing row keeps its dates and creation time.
export async function saveTaxPeriod(businessId: string, period: TaxPeriod): Promise<TaxPeriod> {
  const now = new Date().toISOString();
  await (await getDb()).execute(
    `INSERT INTO tax_periods (${TAX_PERIOD_COLUMNS}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
     ON CONFLICT(id) DO UPDATE SET revenue = excluded.revenue, cost_of_goods = excluded.cost_of_goods, profit = excluded.profit,
       vat_amount = excluded.vat_amount, income_tax_amount = excluded.income_tax_amount, total_tax = excluded.total_tax,
       override_total = excluded.override_total, status = excluded.status, notes = excluded.notes,
       calculated_at = excluded.calculated_at, updated_at = excluded.updated_at`,
    [
      period.id,
      businessId,
      period.startDate,
      period.endDate,
      period.revenue,
      period.costOfGoods,
      period.profit,
      period.vatAmount,
      period.incomeTaxAmount,
      period.totalTax,
      period.overrideTotal ?? null,
      period.status,
      period.notes ?? null,
      period.calculatedAt,
      period.createdAt || now,
      now,
    ],
  );
  const [row] = await (await getDb()).select<DbRow>(`SELECT ${TAX_PERIOD_COLUMNS} FROM tax_periods WHERE id = ?`, [period.id]);
  return toTaxPeriod(row);
}

interface PeriodSums {
  sales: number;
  purchases: number;
  receiptsNet: number;
  receiptStockLines: number;
}

// One statement over the local days of the period (operations without an operation time by their creation).
// Revenue counts what the till charged: the "out" lines, plus the sale receipts' totals less the value of their own
// stock lines, less the return receipts' totals. The stock receipts of till returns are not purchases.
async function periodSums(businessId: string, startDate: string, endDate: string): Promise<PeriodSums> {
  const [from, until] = [localDayStart(startDate), localDayStart(endDate, 1)];
  const inPeriod = (column: string) => `julianday(${column}) >= julianday(?) AND julianday(${column}) < julianday(?)`;
  const values: SqlValue[] = [businessId, from, until, businessId, businessId, from, until];
  const [row] = await (await getDb()).select<PeriodSums>(
    `WITH ops AS (
        SELECT o.id, o.type FROM stock_operations o
        WHERE o.business_id = ? AND o.type IN ('in', 'out') AND ${inPeriod('COALESCE(o.operated_at, o.created_at)')}
      ),
      lines AS (
        SELECT ops.id, ops.type, SUM(oi.qty * oi.price) AS value FROM ops JOIN stock_operation_items oi ON oi.operation_id = ops.id GROUP BY ops.id
      ),
      return_stock AS (
        SELECT stock_operation_id AS id FROM pos_receipts WHERE business_id = ? AND type = 'return' AND stock_operation_id IS NOT NULL
      ),
      receipts AS (
        SELECT r.type, r.total, r.stock_operation_id FROM pos_receipts r WHERE r.business_id = ? AND ${inPeriod('r.created_at')}
      )
    SELECT
      COALESCE((SELECT SUM(value) FROM lines WHERE type = 'out'), 0) AS sales,
      COALESCE((SELECT SUM(value) FROM lines WHERE type = 'in' AND id NOT IN (SELECT id FROM return_stock)), 0) AS purchases,
      COALESCE((SELECT SUM(CASE WHEN type = 'sale' THEN total ELSE -total END) FROM receipts), 0) AS receiptsNet,
      COALESCE((SELECT SUM(oi.qty * oi.price) FROM receipts r JOIN stock_operation_items oi ON oi.operation_id = r.stock_operation_id WHERE r.type = 'sale'), 0) AS receiptStockLines`,
    values,
  );
  return row;
}

type TaxRates = Pick<TaxSettings, 'regime' | 'vatRate' | 'vatInclusive' | 'incomeTaxRate' | 'simplifiedRate'>;

// Each calculation adds a draft period; an earlier one of the same dates stays beside it.
export async function calculateTaxPeriod(businessId: string, startDate: string, endDate: string, settings: TaxRates): Promise<TaxPeriod> {
  if (isOnlineMode()) {
    const answer = readTaxPeriodAnswer(await onlinePost('/tax/periods/calculate', { startDate, endDate }), businessId);
    if (answer) return saveTaxPeriod(businessId, answer);
  }
  const sums = await periodSums(businessId, startDate, endDate);
  const revenue = sums.sales + sums.receiptsNet - sums.receiptStockLines;
  const now = new Date().toISOString();
  const period: TaxPeriod = {
    id: crypto.randomUUID(),
    businessId,
    startDate,
    endDate,
    ...calculateTax(revenue, sums.purchases, settings),
    overrideTotal: null,
    status: 'draft',
    notes: null,
    calculatedAt: now,
    createdAt: now,
    updatedAt: now,
  };
  return saveTaxPeriod(businessId, period);
}

// An override given as null clears it; notes given as null or empty clear them.
export async function updateTaxPeriod(businessId: string, periodId: string, patch: TaxPeriodPatch): Promise<void> {
  if (isOnlineMode()) await onlinePatch(`/tax/periods/${encodeURIComponent(periodId)}`, patch);
  const assignments: string[] = [];
  const values: SqlValue[] = [];
  if ('overrideTotal' in patch) {
    assignments.push('override_total = ?');
    values.push(patch.overrideTotal ?? null);
  }
  if (patch.status) {
    assignments.push('status = ?');
    values.push(patch.status);
  }
  if ('notes' in patch) {
    assignments.push('notes = ?');
    values.push(patch.notes || null);
  }
  if (assignments.length === 0) return;
  await (await getDb()).execute(`UPDATE tax_periods SET ${assignments.join(', ')}, updated_at = ? WHERE id = ? AND business_id = ?`, [
    ...values,
    new Date().toISOString(),
    periodId,
    businessId,
  ]);
}
