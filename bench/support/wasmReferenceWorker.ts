/// <reference lib="webworker" />
// The reference side of the browser's database benchmark: SQLite's WebAssembly build called directly in a
// worker of the same page, on its own file of the same OPFS SAH pool kind with the same settings as the app's
// worker, with prepared statements and the same statements and data.
import type { Database, PreparedStatement } from '@sqlite.org/sqlite-wasm';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { columnReader } from '@/db/wasmHandle';
import type { ReferenceRound, Workload } from './productWorkload';

declare const self: DedicatedWorkerGlobalScope;

export type ReferenceRequest = { kind: 'open'; schema: string[]; work: Workload } | { kind: 'round' };

let opened: { db: Database; work: Workload; readColumn: (statement: number, column: number) => unknown; settings: [string, string] };

function writeRows(db: Database, sql: string, rows: unknown[][]): void {
  db.exec('BEGIN IMMEDIATE');
  const statement = db.prepare(sql);
  try {
    for (const values of rows) {
      statement.bind(values as never).step();
      statement.reset(true);
    }
  } finally {
    statement.finalize();
  }
  db.exec('COMMIT');
}

// Every value read into memory, as an answer holds them.
function readRows(statement: PreparedStatement, readColumn: (statement: number, column: number) => unknown): number {
  const rows: unknown[][] = [];
  const width = statement.columnCount;
  while (statement.step()) {
    const row = new Array<unknown>(width);
    for (let column = 0; column < width; column += 1) row[column] = readColumn(statement.pointer!, column);
    rows.push(row);
  }
  statement.finalize();
  return rows.length;
}

async function open(schema: string[], work: Workload): Promise<void> {
  const sqlite3 = await loadSqliteEngine();
  const pool = await sqlite3.installOpfsSAHPoolVfs({ name: 'velmar-bench-reference' });
  await pool.wipeFiles();
  const db = new pool.OpfsSAHPoolDb('/reference.db');
  db.exec('PRAGMA foreign_keys = ON');
  for (const sql of schema) db.exec(sql);
  for (const sql of work.businesses) db.exec(sql);
  const large: unknown[][] = [];
  for (let copy = 0; copy < work.largeCopies; copy += 1) {
    for (const values of work.rows) large.push([`${values[0]}-large-${copy}`, 'b-bench-large', ...values.slice(2)]);
  }
  writeRows(db, work.insert, large);
  const setting = (sql: string) => String(db.selectValue(sql));
  opened = { db, work, readColumn: columnReader(sqlite3), settings: [setting('PRAGMA journal_mode'), setting('PRAGMA synchronous')] };
}

function round(): ReferenceRound {
  const { db, work, readColumn, settings } = opened;
  const time = (task: () => void) => {
    const start = performance.now();
    task();
    return performance.now() - start;
  };
  db.exec(work.clear);
  const insert = time(() => writeRows(db, work.insert, work.rows));
  const upsert = time(() => writeRows(db, work.upsert, work.upsertRows));
  let selectRows = 0;
  const select = time(() => (selectRows = readRows(db.prepare(work.select), readColumn)));
  let selectLargeRows = 0;
  const selectLarge = time(() => (selectLargeRows = readRows(db.prepare(work.selectLarge), readColumn)));
  return { insert, upsert, select, selectLarge, selectRows, selectLargeRows, journalMode: settings[0], synchronous: settings[1] };
}

self.onmessage = async (event: MessageEvent<ReferenceRequest>) => {
  try {
    const request = event.data;
    if (request.kind === 'open') await open(request.schema, request.work);
    self.postMessage({ ok: request.kind === 'open' ? null : round() });
  } catch (error) {
    self.postMessage({ error: String(error) });
  }
};
