// The report statements over 10,000 products, 100,000 stock documents and 1,000,000 lines: each through the
// repository (the handle) beside the same statement run by the engine directly, with its plan; the dashboard's
// whole set for "month" and "all"; the statements without the report indexes, once each; and a 20-line till sale
// issued while ABC runs beside the sale alone (a transaction waits for the statements issued before it).
// WebAssembly SQLite in Node, in memory; app and reference alternate.
import type { BoundStatement } from '@/db/dbHandle';
import { runMigrations } from '@/db/migrations/runner';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { wasmStatements } from '@/db/wasmHandle';
import { openPosSession } from '@/pos/repositories/shifts';
import { createPosSale } from '@/pos/repositories/sales';
import { lineTotal } from '@/app/money';
import { cartTotals } from '@/pos/rules/cartPricing';
import { getAbcAnalysis } from '@/reports/repositories/abcAnalysis';
import { getDashboardStats, getPeriodStats, listRecentOperations, listTopProducts } from '@/reports/repositories/dashboardQueries';
import { listLowStockProducts } from '@/reports/repositories/lowStockProducts';
import { getMovementTotals, listMovementRows } from '@/reports/repositories/movementRows';
import { getDashboardRange } from '@/reports/rules/dashboardRange';
import { alternate, comparisonTable, minMedian } from './support/figures';
import { benchDatabase, recordStatements, resetBenchDb } from './support/nodeDb';
import { timed } from './support/timing';

const PRODUCTS = 10_000;
const DOCUMENTS = 100_000;
const LINES_PER_DOCUMENT = 10;
const WAREHOUSES = 5;
const DAYS = 365;
const ROUNDS = 3;
const T = '2025-01-01T00:00:00.000Z';
const REPORT_INDEXES = ['idx_stock_operation_items_operation', 'idx_stock_operation_items_product', 'idx_ops_business_created'];

async function seed(): Promise<void> {
  await resetBenchDb();
  await runMigrations();
  const database = benchDatabase();
  database.exec('BEGIN');
  database.exec({ sql: "INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)", bind: [T, T] });
  for (let w = 0; w < WAREHOUSES; w++) database.exec({ sql: "INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, 'b1', ?, ?, ?)", bind: [`w${w}`, `Warehouse ${w}`, T, T] });
  const product = database.prepare("INSERT INTO products (id, business_id, name, sku, purchase_price, sale_price, min_stock, created_at, updated_at) VALUES (?, 'b1', ?, ?, ?, ?, ?, ?, ?)");
  for (let p = 0; p < PRODUCTS; p++) product.bind([`p${p}`, `Product ${String(p).padStart(5, '0')}`, `SKU-${p}`, (p % 500) + 0.5, (p % 500) + 1.25, p % 7 === 0 ? 50 : 0, T, T] as never).stepReset();
  product.finalize();
  const level = database.prepare('INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, ?, ?, ?)');
  for (let p = 0; p < PRODUCTS; p++) level.bind([`p${p}`, `w${p % WAREHOUSES}`, (p * 13) % 97, T] as never).stepReset();
  level.finalize();
  const document = database.prepare("INSERT INTO stock_operations (id, business_id, type, warehouse_id, document_number, created_at, updated_at) VALUES (?, 'b1', ?, ?, ?, ?, ?)");
  const line = database.prepare('INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES (?, ?, ?, ?, ?)');
  const now = Date.now();
  for (let d = 0; d < DOCUMENTS; d++) {
    const at = new Date(now - ((DOCUMENTS - d) / DOCUMENTS) * DAYS * 86_400_000).toISOString();
    document.bind([`o${d}`, d % 3 === 0 ? 'in' : 'out', `w${d % WAREHOUSES}`, `DOC-${d}`, at, at] as never).stepReset();
    for (let l = 0; l < LINES_PER_DOCUMENT; l++) {
      const p = (d * 7 + l * 131) % PRODUCTS;
      line.bind([`o${d}-${l}`, `o${d}`, `p${p}`, (l % 4) + 0.5, (p % 500) + 1.25] as never).stepReset();
    }
  }
  document.finalize();
  line.finalize();
  database.exec('COMMIT');
  database.exec('ANALYZE');
}

interface Case {
  label: string;
  work: () => Promise<unknown>;
}

function cases(): Case[] {
  const month = getDashboardRange('month');
  const all = getDashboardRange('all');
  return [
    { label: 'dashboard stats', work: () => getDashboardStats('b1') },
    { label: 'period figures, month', work: () => getPeriodStats('b1', month) },
    { label: 'period figures, all', work: () => getPeriodStats('b1', all) },
    { label: 'recent operations, month', work: () => listRecentOperations('b1', 8, month) },
    { label: 'recent operations, all', work: () => listRecentOperations('b1', 8, all) },
    { label: 'top products, month', work: () => listTopProducts('b1', 5, month) },
    { label: 'top products, all', work: () => listTopProducts('b1', 5, all) },
    { label: 'movement rows, no filter', work: () => listMovementRows('b1') },
    { label: 'movement totals, no filter', work: () => getMovementTotals('b1') },
    { label: 'movement rows, one product', work: () => listMovementRows('b1', { productId: 'p42' }) },
    { label: 'low stock', work: () => listLowStockProducts('b1') },
    { label: 'ABC', work: () => getAbcAnalysis('b1') },
  ];
}

function dashboardSet(period: 'month' | 'all'): Promise<unknown[]> {
  const range = getDashboardRange(period);
  return Promise.all([getDashboardStats('b1'), getPeriodStats('b1', range), listRecentOperations('b1', 8, range), listTopProducts('b1', 5, range)]);
}

function saleInput(shiftId: string, offset: number) {
  const items = Array.from({ length: 20 }, (_, i) => {
    const price = ((offset + i) % 500) + 1.25;
    return { productId: `p${offset + i}`, productName: `Product ${offset + i}`, sku: `SKU-${offset + i}`, qty: 1, price, discountPct: 0, lineTotal: lineTotal(price, 1, 0) };
  });
  const totals = cartTotals(items, 0);
  return { businessId: 'b1', sessionId: shiftId, warehouseId: 'w0', paymentMethod: 'card' as const, items, subtotal: totals.subtotal, discountAmount: 0, total: totals.total };
}

export async function run(): Promise<void> {
  const seeding = await timed(seed);
  const engine = wasmStatements(await loadSqliteEngine(), benchDatabase());
  const direct = (statements: BoundStatement[]) => () => {
    const start = performance.now();
    for (const { sql, values } of statements) engine.select(sql, values);
    return [performance.now() - start];
  };
  console.log(`Fixture: ${PRODUCTS.toLocaleString('en')} products, ${DOCUMENTS.toLocaleString('en')} documents, ${(DOCUMENTS * LINES_PER_DOCUMENT).toLocaleString('en')} lines (seeded in ${(seeding / 1000).toFixed(1)} s).`);
  console.log(`WebAssembly SQLite in Node, in memory; ${ROUNDS} rounds, app and reference alternating.\n`);

  const rows = [];
  const plans: string[] = [];
  for (const { label, work } of cases()) {
    const statements = await recordStatements(work);
    const [figures] = await alternate(ROUNDS, async () => [await timed(work)], direct(statements));
    rows.push({ label, figures });
    for (const { sql, values } of statements) {
      const plan = engine.select(`EXPLAIN QUERY PLAN ${sql}`, values).rows.map((row) => `    ${String(row[3])}`);
      plans.push(`${label}:\n${plan.join('\n')}`);
    }
  }
  for (const period of ['month', 'all'] as const) {
    const statements = await recordStatements(() => dashboardSet(period));
    const [figures] = await alternate(ROUNDS, async () => [await timed(() => dashboardSet(period))], direct(statements));
    rows.push({ label: `the dashboard's whole set, ${period}`, figures });
  }
  console.log(comparisonTable({ app: 'repository', reference: 'engine directly' }, rows));
  console.log(`\nPlans (no statement builds an AUTOMATIC index):\n${plans.join('\n')}`);

  // The till while ABC runs: the sale's transaction waits for the statement issued before it.
  const shiftId = await openPosSession({ businessId: 'b1', warehouseId: 'w0', cashierName: 'Bench', openingCash: 0 });
  const alone: number[] = [];
  const duringAbc: number[] = [];
  for (let round = 0; round < ROUNDS; round++) {
    alone.push(await timed(() => createPosSale(saleInput(shiftId, round * 40))));
    const abc = getAbcAnalysis('b1');
    duringAbc.push(await timed(() => createPosSale(saleInput(shiftId, round * 40 + 20))));
    await abc;
  }
  console.log(`\nA 20-line till sale alone: ${minMedian(alone)} ms; issued while ABC runs: ${minMedian(duringAbc)} ms (min / median)`);

  // What the indexes of migrations 28 and 29 save: each statement once without them.
  const database = benchDatabase();
  for (const index of REPORT_INDEXES) database.exec(`DROP INDEX IF EXISTS ${index}`);
  console.log('\nWithout the report indexes, one run each (ms):');
  // Those the indexes serve; without them an "all" statement runs for minutes.
  const served = ['period figures, month', 'recent operations, month', 'top products, month', 'movement rows, one product', 'ABC'];
  for (const { label, work } of cases().filter((c) => served.includes(c.label))) console.log(`  ${label.padEnd(30)} ${(await timed(work)).toFixed(0)}`);
}
