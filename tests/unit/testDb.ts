// A fresh in-memory database over the real WebAssembly engine, for tests that touch SQL.
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { createWasmHandle } from '@/db/wasmHandle';
import type { DbHandle } from '@/db/types';

export async function createTestDb(): Promise<DbHandle> {
  const sqlite3 = await loadSqliteEngine();
  return createWasmHandle(sqlite3, new sqlite3.oo1.DB(':memory:', 'c'), true);
}

// Stand-in for '@/db/handle' in tests of code that calls getDb():
//   vi.mock('@/db/handle', () => import('<relative path>/tests/unit/testDb'));
//   beforeEach(resetTestDb);   // a fresh database for each test
let shared: Promise<DbHandle> | undefined;

export function getDb(): Promise<DbHandle> {
  shared ??= createTestDb();
  return shared;
}

export function resetTestDb(): void {
  shared = undefined;
}
