// Posting one receipt of 1,000 lines through createStockOperation beside the same inserts and level updates run
// by SQLite directly in one transaction; and the warehouse stock screen's query over 100,000 levels beside
// SQLite directly.
import { performance } from 'node:perf_hooks';
import { runMigrations } from '@/db/migrations/runner';
import { createStockOperation, listWarehouseStock } from '@/stock';
import { benchDatabase, resetBenchDb } from './support/nodeDb';
import { median, timed } from './support/timing';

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

function receiptDirectly(): number {
  const database = benchDatabase();
  const start = performance.now();
  database.exec('BEGIN');
  database.exec({ sql: "INSERT INTO stock_operations (id, business_id, type, warehouse_id, document_number, created_at, updated_at) VALUES ('op', 'b1', 'in', 'w0', 'N', ?, ?)", bind: [T, T] });
  const line = database.prepare("INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES (?, 'op', ?, 3, 10)");
  const level = database.prepare("INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, 'w0', 3, ?) ON CONFLICT(product_id, warehouse_id) DO UPDATE SET qty = qty + excluded.qty, updated_at = excluded.updated_at");
  for (let i = 0; i < LINES; i++) {
    line.bind([`l${i}`, `p${i}`] as never).stepReset();
    level.bind([`p${i}`, T] as never).stepReset();
  }
  line.finalize();
  level.finalize();
  database.exec('COMMIT');
  return performance.now() - start;
}

function stockQueryDirectly(): number {
  const database = benchDatabase();
  const start = performance.now();
  database.exec({
    sql: 'SELECT sl.product_id, sl.qty, p.name, p.sku, p.barcode, p.purchase_price, p.sale_price, p.min_stock, u.short_name FROM stock_levels sl JOIN products p ON p.id = sl.product_id LEFT JOIN units u ON u.id = p.unit_id WHERE sl.warehouse_id = ? AND p.business_id = ? AND p.is_active = 1 ORDER BY p.name',
    bind: ['w0', 'b1'],
    rowMode: 'array',
    resultRows: [],
  });
  return performance.now() - start;
}

export async function run(): Promise<void> {
  const posted: number[] = [];
  const direct: number[] = [];
  for (let round = 0; round < 3; round++) {
    await freshDatabase(LINES, 1);
    posted.push(
      await timed(() =>
        createStockOperation({ businessId: 'b1', type: 'in', warehouseId: 'w0', items: Array.from({ length: LINES }, (_, i) => ({ productId: `p${i}`, qty: 3, price: 10 })) }),
      ),
    );
    await freshDatabase(LINES, 1);
    direct.push(receiptDirectly());
  }
  const ratio = (ms: number, reference: number) => (reference > 0 ? ms / reference : 0).toFixed(1).padStart(5);
  console.log(`Posting one receipt of ${LINES.toLocaleString('en')} lines (median of 3)`);
  console.log(`${'SQLite directly, one transaction (reference)'.padEnd(48)} ${median(direct).toFixed(1).padStart(8)} ms  ${ratio(median(direct), median(direct))}x`);
  console.log(`${'createStockOperation'.padEnd(48)} ${median(posted).toFixed(1).padStart(8)} ms  ${ratio(median(posted), median(direct))}x`);

  await freshDatabase(LEVELS, 1);
  const database = benchDatabase();
  database.exec('BEGIN');
  database.exec({ sql: "INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) SELECT id, 'w0', 5, ? FROM products", bind: [T] });
  database.exec('COMMIT');
  const screen: number[] = [];
  const query: number[] = [];
  for (let round = 0; round < 3; round++) {
    screen.push(await timed(() => listWarehouseStock('b1', 'w0')));
    query.push(stockQueryDirectly());
  }
  console.log(`The warehouse stock query over ${LEVELS.toLocaleString('en')} levels (median of 3)`);
  console.log(`${'SQLite directly (reference)'.padEnd(48)} ${median(query).toFixed(1).padStart(8)} ms  ${ratio(median(query), median(query))}x`);
  console.log(`${'listWarehouseStock through DbHandle'.padEnd(48)} ${median(screen).toFixed(1).padStart(8)} ms  ${ratio(median(screen), median(query))}x`);
}
