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
import { alternate, comparisonTable, minMedian } from './support/figures';
import { benchDatabase, recordStatements, resetBenchDb } from './support/nodeDb';
import { FIXTURE, fixtureStatements, REPORT_CASES } from './support/reportWorkload';
import { timed } from './support/timing';

const ROUNDS = 3;
const REPORT_INDEXES = ['idx_stock_operation_items_operation', 'idx_stock_operation_items_product', 'idx_ops_business_created'];

async function seed(): Promise<void> {
  await resetBenchDb();
  await runMigrations();
  const database = benchDatabase();
  database.exec('BEGIN');
  for (const { sql, values } of fixtureStatements(Date.now())) database.exec({ sql, bind: values.length > 0 ? (values as never) : undefined });
  database.exec('COMMIT');
  database.exec('ANALYZE');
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
  console.log(`Fixture: ${FIXTURE.products.toLocaleString('en')} products, ${FIXTURE.documents.toLocaleString('en')} documents, ${(FIXTURE.documents * FIXTURE.linesPerDocument).toLocaleString('en')} lines (seeded in ${(seeding / 1000).toFixed(1)} s).`);
  console.log(`Node only: WebAssembly SQLite in memory; ${ROUNDS} rounds, app and reference alternating.\n`);

  const rows = [];
  const plans: string[] = [];
  for (const [label, work] of Object.entries(REPORT_CASES)) {
    const statements = await recordStatements(work);
    const [figures] = await alternate(ROUNDS, async () => [await timed(work)], direct(statements));
    rows.push({ label, figures });
    for (const { sql, values } of statements) {
      const plan = engine.select(`EXPLAIN QUERY PLAN ${sql}`, values).rows.map((row) => `    ${String(row[3])}`);
      plans.push(`${label}:\n${plan.join('\n')}`);
    }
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
  for (const label of served) console.log(`  ${label.padEnd(30)} ${(await timed(REPORT_CASES[label])).toFixed(0)}`);
}
