// The finance screen over 100,000 till receipts: the summary tab (P&L of 30 days and the 12-month trend) and the
// products tab through the repositories, beside the statements they issued run by the engine directly on the same
// database, app and reference alternating; in Node (WebAssembly SQLite in memory), in Chromium (the production
// build, beside the engine in a worker) and in the shell's page (the desktop handle, the bridge and the SQL plugin)
// beside SQLite's C API on the shell's own file. Then the workbook of
// a 365-day period with 5,000 records: time to the file and the longest stretch the event loop was held.
import { performance, monitorEventLoopDelay } from 'node:perf_hooks';
import { fileURLToPath } from 'node:url';
import { getDb } from '@/db/handle';
import { buildFinanceWorkbook } from '@/finance/files/financeWorkbook';
import { fetchProfitByClient, fetchProfitByProduct, fetchProfitByWarehouse } from '@/finance/repositories/breakdowns';
import { fetchMonthlyTrend, fetchPnlSummary } from '@/finance/repositories/pnl';
import { fetchTransactions } from '@/finance/repositories/transactions';
import { lookup } from '@/i18n';
import { comparisonTable, type Rounds } from './support/figures';
import { inChromium, inNode, inShell, type ChromiumBench } from './support/nodeAndShell';
import { PRODUCTS, productsTab, RECEIPTS, SEED, seedFinanceBook, summaryTab } from './support/financeWorkload';

const bench: ChromiumBench = {
  seed: seedFinanceBook,
  works: [summaryTab, productsTab],
  probe: fileURLToPath(new URL('./support/financeProbe.ts', import.meta.url)),
  probeGlobal: 'financeBench',
  browserProbe: fileURLToPath(new URL('./support/financeBrowserProbe.ts', import.meta.url)),
  seedSql: SEED,
  rounds: 5,
};
const RECORDS = 5_000;
const YEAR = { from: '2025-06-16', to: '2026-06-15' };

const rows = (figures: Rounds[]) => [
  { label: `summary tab: P&L of 30 days + 12-month trend, ${RECEIPTS.toLocaleString('en')} receipts`, figures: figures[0] },
  { label: 'products tab: profit by product of 30 days', figures: figures[1] },
];

// The export of the period: the reads, then the file built from them with the longest hold of the event loop
// meanwhile: the work the page hands to its workbook worker (the reads wait on the database's worker or the shell).
async function workbook(): Promise<{ readMs: number; fileMs: number; bytes: number; longestMs: number }> {
  const db = await getDb();
  await db.execute(
    `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ${RECORDS})
     INSERT INTO finance_transactions (id, business_id, type, category, amount, date, description, created_at, updated_at)
     SELECT 'wb' || i, 'b1', CASE WHEN i % 4 = 0 THEN 'income' ELSE 'expense' END, 'other', 100 + i % 900, date('2026-06-15', '-' || (i % 365) || ' days'),
            'Record ' || i, '2026-06-15T12:00:00.000Z', '2026-06-15T12:00:00.000Z' FROM n`,
  );
  const t = (key: string, fallback?: string) => lookup('ru', key, fallback);
  const { from, to } = YEAR;
  const readStart = performance.now();
  const [pnl, trend, transactions, productRows, clientRows, warehouseRows] = await Promise.all([
    fetchPnlSummary('b1', from, to),
    fetchMonthlyTrend('b1', 12),
    fetchTransactions('b1', { dateFrom: from, dateTo: to, limit: null }),
    fetchProfitByProduct('b1', from, to),
    fetchProfitByClient('b1', from, to),
    fetchProfitByWarehouse('b1', from, to),
  ]);
  const readMs = performance.now() - readStart;
  if (transactions.length < RECORDS) throw new Error(`the workbook holds ${transactions.length} records, not ${RECORDS}`);
  const held = monitorEventLoopDelay({ resolution: 5 });
  held.enable();
  const fileStart = performance.now();
  const file = await buildFinanceWorkbook({ pnl, trend, transactions, productRows, clientRows, warehouseRows, dateFrom: from, dateTo: to }, t);
  const fileMs = performance.now() - fileStart;
  held.disable();
  return { readMs, fileMs, bytes: file.byteLength, longestMs: held.max / 1e6 };
}

export async function run(): Promise<void> {
  const node = await inNode(bench);
  console.log(`Finance over ${RECEIPTS.toLocaleString('en')} till receipts (two lines each, two years), ${PRODUCTS.toLocaleString('en')} products; ${bench.rounds} rounds, app and reference alternating.\n`);
  console.log(`Node: WebAssembly SQLite in memory behind the DbHandle\n${comparisonTable({ app: 'repositories', reference: 'engine directly' }, rows(node.figures))}\n`);
  const book = await workbook();
  console.log(`Workbook of a 365-day period with ${RECORDS.toLocaleString('en')} records and ${PRODUCTS.toLocaleString('en')} products (Node)`);
  console.log(`  reads: ${book.readMs.toFixed(0)} ms; the file: ${book.fileMs.toFixed(0)} ms, ${(book.bytes / 1024).toFixed(0)} KiB, longest hold of the event loop while building it (the page does this in a worker): ${book.longestMs.toFixed(0)} ms\n`);
  const chromiumTitle = 'Chromium: the production build (DbHandle, worker, OPFS SAH pool)';
  try {
    console.log(`${chromiumTitle}\n${comparisonTable({ app: 'repositories', reference: 'engine in a worker, OPFS' }, rows(await inChromium(bench, node.statements)))}\n`);
  } catch (error) {
    console.log(`${chromiumTitle}\n  no figures: ${error instanceof Error ? error.message : String(error)}`);
    process.exitCode = 1;
  }
  const shellTitle = "Shell: WebKitGTK page, the desktop handle, invoke bridge, SQL plugin (the shell's WAL file)";
  try {
    console.log(`${shellTitle}\n${comparisonTable({ app: 'repositories', reference: 'SQLite C API, same file' }, rows(await inShell(bench, node.statements)))}`);
  } catch (error) {
    console.log(`${shellTitle}\n  no figures: ${error instanceof Error ? error.message : String(error)}`);
    process.exitCode = 1;
  }
}
