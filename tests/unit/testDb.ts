// A fresh in-memory database over the real WebAssembly engine, for tests that touch SQL.
import sqlite3InitModule, { type Sqlite3Static } from '@sqlite.org/sqlite-wasm';
import { createWasmHandle } from '@/db/wasmHandle';
import type { DbHandle } from '@/db/types';

let engine: Promise<Sqlite3Static> | undefined;

export function loadSqliteEngine(): Promise<Sqlite3Static> {
  engine ??= sqlite3InitModule({ print: () => undefined, printErr: () => undefined });
  return engine;
}

export async function createTestDb(): Promise<DbHandle> {
  const sqlite3 = await loadSqliteEngine();
  return createWasmHandle(sqlite3, new sqlite3.oo1.DB(':memory:', 'c'), true);
}
