// Reading 10,000 product rows and inserting 10,000 rows in one transaction through DbHandle in Chromium (the
// production build: SQLite WebAssembly in its worker, OPFS SAH pool), beside the sqlite3 command line doing the
// same SQL on a file with the same schema and rows.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { SqlValue } from '@/db/types';
import { launchChromium, newDevice } from '../tests/e2e/support/browser';
import { serveProbeBuild } from '../tests/e2e/support/probeBuild';
import { cliWork, median, runCli, sqlLiteral, sqliteVersion } from './support/sqliteCli';

const ROWS = 10_000;
const RUNS = 5;
const BATCH = 500;
const T = '2024-05-01T10:00:00.000Z';
const COLUMNS = ['id', 'business_id', 'name', 'sku', 'barcode', 'unit_id', 'purchase_price', 'sale_price', 'min_stock',
  'description', 'is_active', 'tags', 'custom_fields', 'created_at', 'updated_at'];

function product(i: number): SqlValue[] {
  return [`p${i}`, 'b-bench', `Товар номер ${i} с названием обычной длины`, `SKU-${i}`, String(4600000000000 + i),
    'unit_pcs', 100 + (i % 50), 150.5 + (i % 70), 5, 'Описание товара средней длины для теста', 1, '["a","b"]',
    '{"цвет":"красный"}', T, T];
}

const insertOne = `INSERT INTO products (${COLUMNS.join(', ')}) VALUES (${COLUMNS.map(() => '?').join(', ')})`;
const insertBatch = `INSERT INTO products (${COLUMNS.join(', ')}) VALUES ${Array.from({ length: BATCH }, () => `(${COLUMNS.map(() => '?').join(', ')})`).join(', ')}`;
const business = `INSERT OR IGNORE INTO businesses (id, name, type, created_at, updated_at) VALUES ('b-bench', 'Bench', 'retail', '${T}', '${T}')`;
const readAll = "SELECT * FROM products WHERE business_id = 'b-bench'";

type PageFigures = {
  persistent: boolean; schema: string[]; perRow: number[]; batched: number[]; read: number[]; rowsRead: number; roundTrip: number[];
};

function row(label: string, ours: number, reference: number): string {
  return [label.padEnd(52), `${ours.toFixed(1)} ms`.padStart(11), `${reference.toFixed(1)} ms`.padStart(11),
    `${(ours / reference).toFixed(2)}x`.padStart(8)].join(' ');
}

export async function run(): Promise<void> {
  const work = mkdtempSync(join(tmpdir(), 'velmar-bench-browser-'));
  const server = await serveProbeBuild(fileURLToPath(new URL('./support/dbBrowserProbe.ts', import.meta.url)));
  const browser = await launchChromium();
  try {
    const page = await (await newDevice(browser)).newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.velmarBench !== undefined);
    const rows = Array.from({ length: ROWS }, (_, i) => product(i));
    const figures: PageFigures = await page.evaluate(
      async ({ rows, runs, batch, insertOne, insertBatch, business, readAll }) => {
        const { getDb, runMigrations } = window.velmarBench!;
        const db = await getDb();
        await runMigrations();
        await db.execute(business);
        const time = async (work: () => Promise<unknown>) => {
          const start = performance.now();
          await work();
          return performance.now() - start;
        };
        const perRow: number[] = [];
        const batched: number[] = [];
        const read: number[] = [];
        let rowsRead = 0;
        for (let run = 0; run < runs; run += 1) {
          await db.execute('DELETE FROM products');
          perRow.push(await time(() => db.transaction(async (tx) => {
            for (const values of rows) await tx.execute(insertOne, values);
          })));
          await db.execute('DELETE FROM products');
          batched.push(await time(() => db.transaction(async (tx) => {
            for (let first = 0; first < rows.length; first += batch) await tx.execute(insertBatch, rows.slice(first, first + batch).flat());
          })));
          read.push(await time(async () => (rowsRead = (await db.select(readAll)).length)));
        }
        const roundTrip: number[] = [];
        for (let run = 0; run < runs; run += 1) {
          roundTrip.push((await time(async () => {
            for (let call = 0; call < 1000; call += 1) await db.select('SELECT 1');
          })) / 1000);
        }
        const schema = (await db.select<{ sql: string }>("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%'")).map((entry) => entry.sql);
        return { persistent: db.persistent, schema, perRow, batched, read, rowsRead, roundTrip };
      },
      { rows, runs: RUNS, batch: BATCH, insertOne, insertBatch, business, readAll },
    );
    if (!figures.persistent) throw new Error('the browser database fell back to memory');
    if (figures.rowsRead !== ROWS) throw new Error(`read ${figures.rowsRead} rows`);

    // The same schema and rows in a file for the command line (rollback journal, synchronous FULL).
    const schemaFile = join(work, 'schema.db');
    runCli(schemaFile, `${figures.schema.map((sql) => `${sql};`).join('\n')}\n${business};\n`);
    const copy = join(work, 'copy.db');
    const freshCopy = () => (runCli(copy, `.restore ${schemaFile}\n`), copy);
    const inserts = `BEGIN IMMEDIATE;\n${rows.map((values) => `INSERT INTO products (${COLUMNS.join(', ')}) VALUES (${values.map(sqlLiteral).join(', ')});`).join('\n')}\nCOMMIT;\n`;
    const cliInsert = cliWork(RUNS, freshCopy, '', inserts);
    const filled = join(work, 'filled.db');
    runCli(filled, `.restore ${schemaFile}\n${inserts}`);
    const cliRead = cliWork(RUNS, () => filled, '.mode list\n.output /dev/null\n', `${readAll};\n`);

    console.log([
      `DbHandle in Chromium (production build, worker, OPFS). Reference: sqlite3 ${sqliteVersion()} command line on a`,
      `file with the same schema and rows, its start-up subtracted. Medians of ${RUNS} runs.`,
      '',
      ['work'.padEnd(52), 'DbHandle'.padStart(11), 'sqlite3'.padStart(11), 'ratio'.padStart(8)].join(' '),
      row('insert 10,000 products in one transaction, 1 row/call', median(figures.perRow), cliInsert),
      row(`  the same, ${BATCH} rows per statement (${ROWS / BATCH} calls)`, median(figures.batched), cliInsert),
      row('read 10,000 products (SELECT * ... WHERE business_id)', median(figures.read), cliRead),
      `where the time goes: one call of SELECT 1 through DbHandle, page to worker and back: ${(median(figures.roundTrip) * 1000).toFixed(0)} us`,
    ].join('\n'));
  } finally {
    await browser.close();
    await server.close();
    rmSync(work, { recursive: true, force: true });
  }
}
