// The finance benchmarks' book: 100,000 till receipts over two years (each a receipt, its stock issue of two lines
// at the till's prices), 1,000 products, 200 clients and a manual record every other day; and the work of the
// finance screen's summary tab (P&L and the 12-month trend) and products tab over the last 30 days. The same
// statements seed Node's database and the shell's; the app runs through whatever getDb() the build holds.
import { getDb } from '@/db/handle';
import { fetchProfitByProduct } from '@/finance/repositories/breakdowns';
import { fetchMonthlyTrend, fetchPnlSummary } from '@/finance/repositories/pnl';

export const RECEIPTS = 100_000;
export const PRODUCTS = 1_000;
const CLIENTS = 200;
const DAYS = 730;
const T = '2026-06-15T12:00:00.000Z';
export const PERIOD = { from: '2026-05-17', to: '2026-06-15' };

const series = (count: number) => `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ${count})`;
// Receipt i is sold DAYS × i / RECEIPTS days before the last day, during opening hours.
const soldAt = `strftime('%Y-%m-%dT%H:%M:%fZ', '${T}', '-' || (${DAYS} * i / ${RECEIPTS}) || ' days', '-' || (i % 600) || ' minutes')`;

export const SEED: string[] = [
  `INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', '${T}', '${T}')`,
  `INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w1', 'b1', 'Main', '${T}', '${T}'), ('w2', 'b1', 'Second', '${T}', '${T}')`,
  `INSERT INTO pos_sessions (id, business_id, warehouse_id, status, opened_at, created_at, updated_at) VALUES ('s1', 'b1', 'w1', 'closed', '${T}', '${T}', '${T}')`,
  `${series(PRODUCTS)} INSERT INTO products (id, business_id, name, sku, purchase_price, sale_price, created_at, updated_at)
     SELECT 'p' || i, 'b1', 'Product ' || i, 'SKU-' || i, 10 + i % 90, 15 + i % 120, '${T}', '${T}' FROM n`,
  `${series(CLIENTS)} INSERT INTO counterparties (id, business_id, kind, name, created_at, updated_at) SELECT 'c' || i, 'b1', 'client', 'Client ' || i, '${T}', '${T}' FROM n`,
  `${series(RECEIPTS)} INSERT INTO stock_operations (id, business_id, type, warehouse_id, document_number, counterparty_id, created_by, operated_at, created_at, updated_at)
     SELECT 'o' || i, 'b1', 'out', CASE WHEN i % 4 = 0 THEN 'w2' ELSE 'w1' END, 'CHK-' || i, CASE WHEN i % 10 = 0 THEN 'c' || (i % ${CLIENTS}) END, 'pos', ${soldAt}, ${soldAt}, ${soldAt} FROM n`,
  `${series(RECEIPTS * 2)} INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price)
     SELECT 'l' || i, 'o' || (i / 2), 'p' || ((i * 7) % ${PRODUCTS}), 1 + i % 3, 15 + (i * 7) % 120 FROM n`,
  `${series(RECEIPTS)} INSERT INTO pos_receipts (id, business_id, session_id, warehouse_id, receipt_number, type, subtotal, total, stock_operation_id, created_at)
     SELECT 'r' || i, 'b1', 's1', 'w1', 'CHK-' || i, 'sale', 100, 100, 'o' || i, ${soldAt} FROM n`,
  `${series(DAYS / 2)} INSERT INTO finance_transactions (id, business_id, type, category, amount, date, created_at, updated_at)
     SELECT 'f' || i, 'b1', CASE WHEN i % 3 = 0 THEN 'income' ELSE 'expense' END, 'other', 500 + i, date('${T}', '-' || (i * 2) || ' days'), '${T}', '${T}' FROM n`,
];

export async function seedFinanceBook(): Promise<void> {
  const db = await getDb();
  await db.transaction(async (tx) => {
    for (const sql of SEED) await tx.execute(sql);
  });
}

// What the summary tab reads when it is shown.
export const summaryTab = () => Promise.all([fetchPnlSummary('b1', PERIOD.from, PERIOD.to), fetchMonthlyTrend('b1', 12)]);
export const productsTab = () => fetchProfitByProduct('b1', PERIOD.from, PERIOD.to);
