// getDb() for benchmarks in Node: one WebAssembly SQLite database in memory behind the real DbHandle,
// which can be written to a file for the sqlite3 command line to work on the same data.
import { writeFileSync } from 'node:fs';
import type { Database } from '@sqlite.org/sqlite-wasm';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import type { DbHandle } from '@/db/types';
import { createWasmHandle } from '@/db/wasmHandle';

let current: { handle: DbHandle; database: Database } | undefined;

export async function resetBenchDb(): Promise<DbHandle> {
  const sqlite3 = await loadSqliteEngine();
  current?.database.close();
  const database = new sqlite3.oo1.DB(':memory:', 'c');
  current = { handle: createWasmHandle(sqlite3, database, true), database };
  return current.handle;
}

export async function getDb(): Promise<DbHandle> {
  return current?.handle ?? resetBenchDb();
}

// The engine's own connection, to time work without the handle.
export function benchDatabase(): Database {
  if (!current) throw new Error('No bench database open');
  return current.database;
}

export async function saveBenchDb(path: string): Promise<void> {
  const sqlite3 = await loadSqliteEngine();
  if (!current) throw new Error('No bench database open');
  writeFileSync(path, sqlite3.capi.sqlite3_js_db_export(current.database));
}
