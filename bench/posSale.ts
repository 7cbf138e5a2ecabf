// A sale of 20 lines through createPosSale (one transaction: receipt, lines, stock document, levels, link),
// beside the same rows written and read back by the engine directly in one transaction, prepared statements; and
// a barcode lookup among 100,000 products added to the cart. App and reference alternate.
import { performance } from 'node:perf_hooks';
import { runMigrations } from '@/db/migrations/runner';
import { findPosProductByBarcode } from '@/pos/repositories/products';
import { createPosSale } from '@/pos/repositories/sales';
import { openPosSession } from '@/pos/repositories/shifts';
import { addToCart } from '@/pos/rules/cart';
import { lineTotal } from '@/app/money';
import { cartTotals } from '@/pos/rules/cartPricing';
import { benchDatabase, resetBenchDb } from './support/nodeDb';
import { comparisonTable, minMedian } from './support/figures';
import { timed } from './support/timing';

const T = '2024-05-01T10:00:00.000Z';
const PRODUCTS = 100_000;
const LINES = 20;
const RUNS = 15;

async function seed(): Promise<string> {
  const db = await resetBenchDb();
  await runMigrations();
  await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)", [T, T]);
  await db.execute("INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w1', 'b1', 'Main', ?, ?)", [T, T]);
  const database = benchDatabase();
  const insert = database.prepare("INSERT INTO products (id, business_id, name, sku, barcode, sale_price, created_at, updated_at) VALUES (?, 'b1', ?, ?, ?, ?, ?, ?)");
  database.exec('BEGIN');
  for (let i = 0; i < PRODUCTS; i++) insert.bind([`p${i}`, `Product ${i}`, `SKU-${i}`, String(4600000000000 + i), (i % 997) + 0.5, T, T] as never).stepReset();
  database.exec('COMMIT');
  insert.finalize();
  return openPosSession({ businessId: 'b1', warehouseId: 'w1', cashierName: 'Bench', openingCash: 0 });
}

export function saleInput(shiftId: string, offset: number) {
  const items = Array.from({ length: LINES }, (_, i) => {
    const price = ((offset + i) % 997) + 0.5;
    return { productId: `p${offset + i}`, productName: `Product ${offset + i}`, sku: `SKU-${offset + i}`, qty: 2, price, discountPct: 5, lineTotal: lineTotal(price, 2, 5) };
  });
  const totals = cartTotals(items, 0);
  return { businessId: 'b1', sessionId: shiftId, warehouseId: 'w1', paymentMethod: 'card' as const, items, subtotal: totals.subtotal, discountAmount: 0, total: totals.total };
}

// The same rows written with prepared statements on the engine's own connection.
function saleDirectly(shiftId: string, offset: number): number {
  const database = benchDatabase();
  const start = performance.now();
  database.exec('BEGIN IMMEDIATE');
  const receipt = crypto.randomUUID();
  const operation = crypto.randomUUID();
  database.exec({ sql: "INSERT INTO pos_receipts (id, business_id, session_id, warehouse_id, receipt_number, type, payment_method, subtotal, discount_amount, total, created_at) VALUES (?, 'b1', ?, 'w1', 'CHK', 'sale', 'card', 1, 0, 1, ?)", bind: [receipt, shiftId, T] });
  const line = database.prepare("INSERT INTO pos_receipt_items (id, receipt_id, product_id, product_name, sku, qty, price, discount_pct, line_total) VALUES (?, ?, ?, 'n', 's', 2, 1, 5, 1.9)");
  const item = database.prepare("INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES (?, ?, ?, 2, 1)");
  const level = database.prepare("INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, 'w1', -2, ?) ON CONFLICT(product_id, warehouse_id) DO UPDATE SET qty = qty + excluded.qty, updated_at = excluded.updated_at");
  database.exec({ sql: "INSERT INTO stock_operations (id, business_id, type, warehouse_id, document_number, created_by, created_at, updated_at) VALUES (?, 'b1', 'out', 'w1', 'CHK', 'pos', ?, ?)", bind: [operation, T, T] });
  for (let i = 0; i < LINES; i++) {
    line.bind([crypto.randomUUID(), receipt, `p${offset + i}`] as never).stepReset();
    item.bind([crypto.randomUUID(), operation, `p${offset + i}`] as never).stepReset();
    level.bind([`p${offset + i}`, T] as never).stepReset();
  }
  // The levels read back for their sync operations, as the stock document does.
  database.exec({
    sql: `SELECT product_id, warehouse_id, qty, updated_at FROM stock_levels WHERE (product_id, warehouse_id) IN (VALUES ${Array.from({ length: LINES }, () => '(?, ?)').join(', ')})`,
    bind: Array.from({ length: LINES }, (_, i) => [`p${offset + i}`, 'w1']).flat(),
    rowMode: 'array',
    resultRows: [],
  });
  database.exec({ sql: 'UPDATE pos_receipts SET stock_operation_id = ? WHERE id = ?', bind: [operation, receipt] });
  database.exec('COMMIT');
  for (const statement of [line, item, level]) statement.finalize();
  return performance.now() - start;
}

export async function run(): Promise<void> {
  const shiftId = await seed();
  const direct: number[] = [];
  const repository: number[] = [];
  const scans: number[] = [];
  for (let run = 0; run < RUNS; run++) {
    direct.push(saleDirectly(shiftId, run * LINES));
    repository.push(await timed(() => createPosSale(saleInput(shiftId, 50_000 + run * LINES))));
    let cart: ReturnType<typeof addToCart> = [];
    scans.push(
      await timed(async () => {
        const product = await findPosProductByBarcode('b1', 'w1', String(4600000000000 + 99_000 - run));
        if (product) cart = addToCart(cart, product);
      }),
    );
  }
  console.log(`Node only (the till in the shell: posSaleShell). WebAssembly SQLite in Node, ${PRODUCTS.toLocaleString('en')} products; ${RUNS} rounds, app and reference alternating.`);
  console.log(
    comparisonTable({ app: 'repository', reference: 'engine directly' }, [
      { label: `createPosSale, a sale of ${LINES} lines, one transaction`, figures: { app: repository, reference: direct } },
    ]),
  );
  console.log(`scanned code to cart line (findPosProductByBarcode + addToCart): ${minMedian(scans)} ms (min / median)`);
}
