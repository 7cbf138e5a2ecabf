// Posting one receipt of 1,000 lines through createStockOperation beside the statements it issued (recorded once
// through the handle) run by the engine directly, each prepared once, in one transaction; and the warehouse stock
// screen's query over 100,000 levels beside the same query on the engine directly. App and reference alternate.
import { performance } from 'node:perf_hooks';
import type { BoundStatement } from '@/db/dbHandle';
import { runMigrations } from '@/db/migrations/runner';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { wasmStatements } from '@/db/wasmHandle';
import { createStockOperation, listWarehouseStock } from '@/stock';
import { alternate, comparisonTable } from './support/figures';
import { benchDatabase, recordStatements, resetBenchDb } from './support/nodeDb';
import { wasmPhases } from './support/statements';
import { timed } from './support/timing';

const T = '2024-05-01T10:00:00.000Z';
const LINES = 1_000;
const LEVELS = 100_000;

async function freshDatabase(products: number, warehouses: number): Promise<void> {
  const db = await resetBenchDb();
  await runMigrations();
  const database = benchDatabase();
  database.exec('BEGIN');
  database.exec({ sql: "INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)", bind: [T, T] });
  for (let w = 0; w < warehouses; w++) database.exec({ sql: "INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, 'b1', ?, ?, ?)", bind: [`w${w}`, `Warehouse ${w}`, T, T] });
  const product = database.prepare("INSERT INTO products (id, business_id, name, sku, purchase_price, sale_price, created_at, updated_at) VALUES (?, 'b1', ?, ?, 10, 15, ?, ?)");
  for (let p = 0; p < products; p++) product.bind([`p${p}`, `Product ${String(p).padStart(6, '0')}`, `SKU-${p}`, T, T] as never).stepReset();
  product.finalize();
  database.exec('COMMIT');
  void db;
}

// The screen's statements on the engine, rows read by the column reader the handle sits on.
function queryDirectly(engine: ReturnType<typeof wasmStatements>, statements: BoundStatement[]): number {
  const start = performance.now();
  for (const { sql, values } of statements) engine.select(sql, values);
  return performance.now() - start;
}

const ROUNDS = 5;
const receipt = () =>
  createStockOperation({ businessId: 'b1', type: 'in', warehouseId: 'w0', items: Array.from({ length: LINES }, (_, i) => ({ productId: `p${i}`, qty: 3, price: 10 })) });

export async function run(): Promise<void> {
  await freshDatabase(LINES, 1);
  const statements = await recordStatements(receipt);
  const [posted] = await alternate(
    ROUNDS,
    async () => {
      await freshDatabase(LINES, 1);
      return [await timed(receipt)];
    },
    async () => {
      await freshDatabase(LINES, 1);
      return wasmPhases(await loadSqliteEngine(), benchDatabase(), [statements]).ms;
    },
  );

  await freshDatabase(LEVELS, 1);
  const database = benchDatabase();
  database.exec('BEGIN');
  database.exec({ sql: "INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) SELECT id, 'w0', 5, ? FROM products", bind: [T] });
  database.exec('COMMIT');
  const engine = wasmStatements(await loadSqliteEngine(), database);
  const screen = () => listWarehouseStock('b1', 'w0');
  const queries = await recordStatements(screen);
  const [query] = await alternate(ROUNDS, async () => [await timed(screen)], () => [queryDirectly(engine, queries)]);
  console.log(`WebAssembly SQLite in Node, in memory; ${ROUNDS} rounds, app and reference alternating.`);
  console.log(
    comparisonTable({ app: 'repository', reference: 'engine directly' }, [
      { label: `createStockOperation, a receipt of ${LINES.toLocaleString('en')} lines (${statements.length} statements)`, figures: posted },
      { label: `listWarehouseStock over ${LEVELS.toLocaleString('en')} levels`, figures: query },
    ]),
  );
}
