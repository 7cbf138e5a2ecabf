/// <reference lib="webworker" />
// The browser benchmarks' reference: the WebAssembly engine called directly in a worker, on a file of its own in
// an OPFS SAH pool as the app's worker uses, with its setting (foreign keys on).
import type { Database } from '@sqlite.org/sqlite-wasm';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { wasmPhases, type Statement } from './statements';

declare const self: DedicatedWorkerGlobalScope;

export interface ReferenceRequest {
  id: number;
  setup: string[];
  phases: Statement[][];
}

let opening: Promise<Database> | undefined;

async function open(): Promise<Database> {
  const sqlite3 = await loadSqliteEngine();
  const pool = await sqlite3.installOpfsSAHPoolVfs({ name: 'velmar-bench-reference' });
  const db = new pool.OpfsSAHPoolDb('/reference.db');
  db.exec('PRAGMA foreign_keys = ON');
  return db;
}

self.onmessage = async (event: MessageEvent<ReferenceRequest>) => {
  const { id, setup, phases } = event.data;
  try {
    const db = await (opening ??= open());
    for (const sql of setup) db.exec(sql);
    self.postMessage({ id, ms: wasmPhases(db, phases) });
  } catch (error) {
    self.postMessage({ id, error: String(error) });
  }
};
