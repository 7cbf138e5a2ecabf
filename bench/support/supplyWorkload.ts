// The supply benchmark's book: 500 contracts with 20 completed deliveries each (receipts of 10 lines), in a
// database of 300,000 stock lines; the same statements seed Node's database and the shell's. The work is the
// contracts tab's list and the debt summary, through whatever getDb() the build holds.
import { getDb } from '@/db/handle';
import { getSupplyDebtSummary } from '@/supply/repositories/debt';
import { listSupplyContracts } from '@/supply/repositories/contracts';

const T = '2026-05-01T10:00:00.000Z';
export const CONTRACTS = 500;
export const DELIVERIES = 20;
const LINES_PER_RECEIPT = 10;
export const STOCK_LINES = 300_000;
const PRODUCTS = 1_000;

const series = (count: number) => `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ${count})`;
const receipts = CONTRACTS * DELIVERIES;
const otherDocuments = (STOCK_LINES - receipts * LINES_PER_RECEIPT) / LINES_PER_RECEIPT;

export const SEED: string[] = [
  `INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Wholesale', 'wholesale', '${T}', '${T}')`,
  `INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w0', 'b1', 'Main', '${T}', '${T}')`,
  `${series(PRODUCTS)} INSERT INTO products (id, business_id, name, sku, purchase_price, sale_price, created_at, updated_at) SELECT 'p' || i, 'b1', 'Product ' || i, 'SKU-' || i, 10, 15, '${T}', '${T}' FROM n`,
  `${series(CONTRACTS)} INSERT INTO counterparties (id, business_id, kind, name, created_at, updated_at) SELECT 'cp' || i, 'b1', 'client', 'Client ' || i, '${T}', '${T}' FROM n`,
  `${series(CONTRACTS)} INSERT INTO supply_contracts (id, business_id, counterparty_id, name, status, payment_terms_days, created_at, updated_at)
     SELECT 'c' || i, 'b1', 'cp' || i, 'Contract ' || i, CASE WHEN i % 10 = 0 THEN 'paused' ELSE 'active' END, 14, '${T}', '${T}' FROM n`,
  `${series(CONTRACTS * 10)} INSERT INTO supply_contract_items (id, contract_id, product_id, agreed_price, min_qty) SELECT 'ci' || i, 'c' || (i / 10), 'p' || (i % ${PRODUCTS}), 12, 1 FROM n`,
  `${series(receipts + otherDocuments)} INSERT INTO stock_operations (id, business_id, type, warehouse_id, document_number, created_at, updated_at)
     SELECT 'op' || i, 'b1', 'in', 'w0', 'ПРХ-' || i, '${T}', '${T}' FROM n`,
  `${series(STOCK_LINES)} INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) SELECT 'li' || i, 'op' || (i / ${LINES_PER_RECEIPT}), 'p' || (i % ${PRODUCTS}), 3, 12.5 FROM n`,
  `${series(receipts + CONTRACTS)} INSERT INTO supply_schedules (id, contract_id, planned_date, status, operation_id, created_at, updated_at)
     SELECT 's' || i, 'c' || (i % ${CONTRACTS}), '2026-04-' || printf('%02d', 1 + i % 28), CASE WHEN i < ${receipts} THEN 'completed' ELSE 'planned' END,
       CASE WHEN i < ${receipts} THEN 'op' || i END, '${T}', '${T}' FROM n`,
  `${series(CONTRACTS * 3)} INSERT INTO supply_payments (id, contract_id, amount, paid_at, created_at) SELECT 'pay' || i, 'c' || (i % ${CONTRACTS}), 100, '2026-04-20', '${T}' FROM n`,
];

export async function seedSupplyBook(): Promise<void> {
  await (await getDb()).transaction(async (tx) => {
    for (const sql of SEED) await tx.execute(sql);
  });
}

export const contractList = () => listSupplyContracts('b1');
// The local day is fixed, so every run issues the same statement.
export const debtSummary = () => getSupplyDebtSummary('b1', new Date(2026, 4, 1, 12));
