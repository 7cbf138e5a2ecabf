/// <reference lib="webworker" />
// The browser benchmarks' reference: the WebAssembly engine called directly in a worker of the page, on a file of
// its own in an OPFS SAH pool as the app's worker uses, with its settings (foreign keys on, its page cache, the
// pool's journal mode and synchronous); warm: its statements stay prepared between requests, and each request's
// phases run once, rolled back, before they are timed.
import type { Database, PreparedStatement, Sqlite3Static } from '@sqlite.org/sqlite-wasm';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { pageCacheKib } from '@/db/webDbProtocol';
import { warmWasmPhases, type PhasedWork, type ReferenceFigures } from './statements';

declare const self: DedicatedWorkerGlobalScope;

export interface ReferenceRequest extends PhasedWork {
  id: number;
}

export type ReferenceAnswer = { id: number; figures: ReferenceFigures } | { id: number; error: string };

let opening: Promise<{ sqlite3: Sqlite3Static; db: Database }> | undefined;
const prepared = new Map<string, PreparedStatement>();

// A file left by an earlier run of the page's origin is wiped first.
async function open(): Promise<{ sqlite3: Sqlite3Static; db: Database }> {
  const sqlite3 = await loadSqliteEngine();
  const pool = await sqlite3.installOpfsSAHPoolVfs({ name: 'velmar-bench-reference' });
  await pool.wipeFiles();
  const db = new pool.OpfsSAHPoolDb('/reference.db');
  db.exec('PRAGMA foreign_keys = ON');
  db.exec(`PRAGMA cache_size = -${pageCacheKib}`);
  return { sqlite3, db };
}

self.onmessage = async (event: MessageEvent<ReferenceRequest>) => {
  const { id, setup, phases } = event.data;
  try {
    const { sqlite3, db } = await (opening ??= open());
    for (const sql of setup) db.exec(sql);
    const setting = (sql: string) => String(db.selectValue(sql));
    const figures = { ...warmWasmPhases(sqlite3, db, prepared, phases), journalMode: setting('PRAGMA journal_mode'), synchronous: setting('PRAGMA synchronous') };
    self.postMessage({ id, figures } satisfies ReferenceAnswer);
  } catch (error) {
    self.postMessage({ id, error: String(error) } satisfies ReferenceAnswer);
  }
};
