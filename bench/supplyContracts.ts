// The supply screens' reads over a large book: 500 contracts with 20 completed deliveries each, in a database of
// 300,000 stock lines, through the repository (the handle) beside the statements it issued (recorded once) run
// by the engine directly on the same database. App and reference alternate.
import { performance } from 'node:perf_hooks';
import type { BoundStatement } from '@/db/dbHandle';
import { runMigrations } from '@/db/migrations/runner';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { wasmStatements } from '@/db/wasmHandle';
import { getSupplyDebtSummary } from '@/supply';
import { listSupplyContracts } from '@/supply/repositories/contracts';
import { alternate, comparisonTable } from './support/figures';
import { benchDatabase, recordStatements, resetBenchDb } from './support/nodeDb';
import { timed } from './support/timing';

const T = '2026-05-01T10:00:00.000Z';
const CONTRACTS = 500;
const DELIVERIES = 20;
const LINES_PER_RECEIPT = 10;
const STOCK_LINES = 300_000;
const PRODUCTS = 1_000;
const ROUNDS = 5;

async function freshDatabase(): Promise<void> {
  await resetBenchDb();
  await runMigrations();
  const database = benchDatabase();
  const receipts = CONTRACTS * DELIVERIES;
  const otherDocuments = (STOCK_LINES - receipts * LINES_PER_RECEIPT) / LINES_PER_RECEIPT;
  database.exec('BEGIN');
  database.exec({ sql: "INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Wholesale', 'wholesale', ?1, ?1)", bind: [T] });
  database.exec({ sql: "INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w0', 'b1', 'Main', ?1, ?1)", bind: [T] });
  const series = (count: number) => `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ${count})`;
  database.exec({ sql: `${series(PRODUCTS)} INSERT INTO products (id, business_id, name, sku, purchase_price, sale_price, created_at, updated_at) SELECT 'p' || i, 'b1', 'Product ' || i, 'SKU-' || i, 10, 15, ?1, ?1 FROM n`, bind: [T] });
  database.exec({ sql: `${series(CONTRACTS)} INSERT INTO counterparties (id, business_id, kind, name, created_at, updated_at) SELECT 'cp' || i, 'b1', 'client', 'Client ' || i, ?1, ?1 FROM n`, bind: [T] });
  database.exec({
    sql: `${series(CONTRACTS)} INSERT INTO supply_contracts (id, business_id, counterparty_id, name, status, payment_terms_days, created_at, updated_at)
          SELECT 'c' || i, 'b1', 'cp' || i, 'Contract ' || i, CASE WHEN i % 10 = 0 THEN 'paused' ELSE 'active' END, 14, ?1, ?1 FROM n`,
    bind: [T],
  });
  database.exec(`${series(CONTRACTS * 10)} INSERT INTO supply_contract_items (id, contract_id, product_id, agreed_price, min_qty) SELECT 'ci' || i, 'c' || (i / 10), 'p' || (i % ${PRODUCTS}), 12, 1 FROM n`);
  database.exec({
    sql: `${series(receipts + otherDocuments)} INSERT INTO stock_operations (id, business_id, type, warehouse_id, document_number, created_at, updated_at)
          SELECT 'op' || i, 'b1', 'in', 'w0', 'ПРХ-' || i, ?1, ?1 FROM n`,
    bind: [T],
  });
  database.exec(
    `${series(STOCK_LINES)} INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) SELECT 'li' || i, 'op' || (i / ${LINES_PER_RECEIPT}), 'p' || (i % ${PRODUCTS}), 3, 12.5 FROM n`,
  );
  database.exec({
    sql: `${series(receipts + CONTRACTS)} INSERT INTO supply_schedules (id, contract_id, planned_date, status, operation_id, created_at, updated_at)
          SELECT 's' || i, 'c' || (i % ${CONTRACTS}), '2026-04-' || printf('%02d', 1 + i % 28), CASE WHEN i < ${receipts} THEN 'completed' ELSE 'planned' END,
            CASE WHEN i < ${receipts} THEN 'op' || i END, ?1, ?1 FROM n`,
    bind: [T],
  });
  database.exec({ sql: `${series(CONTRACTS * 3)} INSERT INTO supply_payments (id, contract_id, amount, paid_at, created_at) SELECT 'pay' || i, 'c' || (i % ${CONTRACTS}), 100, '2026-04-20', ?1 FROM n`, bind: [T] });
  database.exec('COMMIT');
}

function queryDirectly(engine: ReturnType<typeof wasmStatements>, statements: BoundStatement[]): number {
  const start = performance.now();
  for (const { sql, values } of statements) engine.select(sql, values);
  return performance.now() - start;
}

export async function run(): Promise<void> {
  await freshDatabase();
  const engine = wasmStatements(await loadSqliteEngine(), benchDatabase());
  const list = () => listSupplyContracts('b1');
  const debt = () => getSupplyDebtSummary('b1');
  const listStatements = await recordStatements(list);
  const debtStatements = await recordStatements(debt);
  const [listed] = await alternate(ROUNDS, async () => [await timed(list)], () => [queryDirectly(engine, listStatements)]);
  const [summed] = await alternate(ROUNDS, async () => [await timed(debt)], () => [queryDirectly(engine, debtStatements)]);
  console.log(`WebAssembly SQLite in Node, in memory; ${ROUNDS} rounds, app and reference alternating.`);
  console.log(
    comparisonTable({ app: 'repository', reference: 'engine directly' }, [
      { label: `listSupplyContracts, ${CONTRACTS} contracts × ${DELIVERIES} completed deliveries, ${STOCK_LINES.toLocaleString('en')} stock lines`, figures: listed },
      { label: 'getSupplyDebtSummary over the same book', figures: summed },
    ]),
  );
}
