// The work the database benchmarks measure: 10,000 product rows inserted in one transaction (one row per
// statement, and 500 rows per statement) and read back, and the sqlite3 command line doing the same on a file.
import { copyFileSync } from 'node:fs';
import type { DbHandle, SqlValue } from '@/db/types';
import { cliWork, runCli, sqlLiteral, sqliteVersion } from './sqliteCli';
import { median } from './timing';

export const ROWS = 10_000;
export const RUNS = 5;
export const BATCH = 500;
const T = '2024-05-01T10:00:00.000Z';
const COLUMNS = ['id', 'business_id', 'name', 'sku', 'barcode', 'unit_id', 'purchase_price', 'sale_price', 'min_stock',
  'description', 'is_active', 'tags', 'custom_fields', 'created_at', 'updated_at'];

function product(i: number): SqlValue[] {
  return [`p${i}`, 'b-bench', `Товар номер ${i} с названием обычной длины`, `SKU-${i}`, String(4600000000000 + i),
    'unit_pcs', 100 + (i % 50), 150.5 + (i % 70), 5, 'Описание товара средней длины для теста', 1, '["a","b"]',
    '{"цвет":"красный"}', T, T];
}

const placeholders = `(${COLUMNS.map(() => '?').join(', ')})`;

// What the page runs; passed into it as plain data.
export const workload = {
  rows: Array.from({ length: ROWS }, (_, i) => product(i)),
  runs: RUNS,
  batch: BATCH,
  business: `INSERT OR IGNORE INTO businesses (id, name, type, created_at, updated_at) VALUES ('b-bench', 'Bench', 'retail', '${T}', '${T}')`,
  insertOne: `INSERT INTO products (${COLUMNS.join(', ')}) VALUES ${placeholders}`,
  insertBatch: `INSERT INTO products (${COLUMNS.join(', ')}) VALUES ${Array.from({ length: BATCH }, () => placeholders).join(', ')}`,
  readAll: "SELECT * FROM products WHERE business_id = 'b-bench'",
};
export type Workload = typeof workload;

// Milliseconds of each run, as the page measured them.
export interface PageFigures {
  perRow: number[];
  batched: number[];
  read: number[];
  rowsRead: number;
  roundTrip: number[]; // per call of SELECT 1
}

// The command line on copies of `emptyFile` (schema and business, no products) and on a file holding the rows.
export function cliReference(emptyFile: string, copy: string): { insert: number; read: number } {
  const inserts = `BEGIN IMMEDIATE;\n${workload.rows.map((values) => `INSERT INTO products (${COLUMNS.join(', ')}) VALUES (${values.map(sqlLiteral).join(', ')});`).join('\n')}\nCOMMIT;\n`;
  const freshCopy = () => (copyFileSync(emptyFile, copy), copy);
  const insert = cliWork(RUNS, freshCopy, '', inserts);
  runCli(freshCopy(), inserts);
  const read = cliWork(RUNS, () => copy, '.mode list\n.output /dev/null\n', `${workload.readAll};\n`);
  return { insert, read };
}

export function report(title: string[], figures: PageFigures, reference: { insert: number; read: number }): string {
  if (figures.rowsRead !== ROWS) throw new Error(`read ${figures.rowsRead} rows`);
  const row = (label: string, ours: number, cli: number) =>
    [label.padEnd(52), `${ours.toFixed(1)} ms`.padStart(11), `${cli.toFixed(1)} ms`.padStart(11), `${(ours / cli).toFixed(2)}x`.padStart(8)].join(' ');
  return [
    ...title,
    `Reference: sqlite3 ${sqliteVersion()} command line on a file with the same schema and rows, its start-up subtracted.`,
    `Medians of ${RUNS} runs.`,
    '',
    ['work'.padEnd(52), 'DbHandle'.padStart(11), 'sqlite3'.padStart(11), 'ratio'.padStart(8)].join(' '),
    row('insert 10,000 products in one transaction, 1 row/call', median(figures.perRow), reference.insert),
    row(`  the same, ${BATCH} rows per statement (${ROWS / BATCH} calls)`, median(figures.batched), reference.insert),
    row('read 10,000 products (SELECT * ... WHERE business_id)', median(figures.read), reference.read),
    `where the time goes: one call of SELECT 1 there and back: ${(median(figures.roundTrip) * 1000).toFixed(0)} us`,
  ].join('\n');
}

// Runs in the page (its source is sent there): the workload through a DbHandle, timed with the page's clock.
export async function measureInPage(db: DbHandle, work: Workload): Promise<PageFigures> {
  const time = async (task: () => Promise<unknown>) => {
    const start = performance.now();
    await task();
    return performance.now() - start;
  };
  await db.execute(work.business);
  const figures: PageFigures = { perRow: [], batched: [], read: [], rowsRead: 0, roundTrip: [] };
  for (let run = 0; run < work.runs; run += 1) {
    await db.execute('DELETE FROM products');
    figures.perRow.push(await time(() => db.transaction(async (tx) => {
      for (const values of work.rows) await tx.execute(work.insertOne, values);
    })));
    await db.execute('DELETE FROM products');
    figures.batched.push(await time(() => db.transaction(async (tx) => {
      for (let first = 0; first < work.rows.length; first += work.batch) {
        await tx.execute(work.insertBatch, work.rows.slice(first, first + work.batch).flat());
      }
    })));
    figures.read.push(await time(async () => (figures.rowsRead = (await db.select(work.readAll)).length)));
    figures.roundTrip.push((await time(async () => {
      for (let call = 0; call < 1000; call += 1) await db.select('SELECT 1');
    })) / 1000);
  }
  return figures;
}
