// Loads SQLite's WebAssembly build once per realm (page, worker, test run).
import sqlite3InitModule, { type Sqlite3Static } from '@sqlite.org/sqlite-wasm';

// Warnings that say nothing to our users: a failing step also throws with the message, and we use the SAH pool
// file system, not the library's other OPFS one that needs cross-origin isolation.
const quietWarnings = new Set(['sqlite3_step() rc=', 'Ignoring inability to install OPFS sqlite3_vfs:']);

function warn(...args: unknown[]): void {
  if (!quietWarnings.has(String(args[0]))) console.warn(...args);
}

let loading: Promise<Sqlite3Static> | undefined;

export function loadSqliteEngine(): Promise<Sqlite3Static> {
  if (!loading) {
    // The library reads its configuration from this global while it starts.
    (globalThis as { sqlite3ApiConfig?: object }).sqlite3ApiConfig = { warn };
    loading = sqlite3InitModule({ print: () => undefined, printErr: () => undefined });
  }
  return loading;
}
