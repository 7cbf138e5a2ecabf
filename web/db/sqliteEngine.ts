// Loads SQLite's WebAssembly build once per realm (page, worker, test run).
import sqlite3InitModule, { type Sqlite3Static } from '@sqlite.org/sqlite-wasm';

let loading: Promise<Sqlite3Static> | undefined;

async function load(): Promise<Sqlite3Static> {
  const sqlite3 = await sqlite3InitModule({ print: () => undefined, printErr: () => undefined });
  // A failing step is also logged before it throws; the error already carries the message.
  const warn = sqlite3.config.warn;
  sqlite3.config.warn = (...args: unknown[]) => {
    if (args[0] !== 'sqlite3_step() rc=') warn(...args);
  };
  return sqlite3;
}

export function loadSqliteEngine(): Promise<Sqlite3Static> {
  loading ??= load();
  return loading;
}
