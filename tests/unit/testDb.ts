// A fresh in-memory database over the real WebAssembly engine, for tests that touch SQL.
import { createDbHandle, type SqlBackend, type StatementRunner } from '@/db/dbHandle';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { wasmBackend } from '@/db/wasmHandle';
import type { DbHandle } from '@/db/types';

// Calls that reach the back-end (select, execute, batch, batchEach, transactionBatch, a transaction's release): on the desktop each is one
// round trip through the bridge. Tests reset it and read it around the work they measure.
export const roundTrips = { count: 0 };

function counted<T extends StatementRunner>(runner: T): T {
  return {
    ...runner,
    select: (sql, values) => {
      roundTrips.count += 1;
      return runner.select(sql, values);
    },
    execute: (sql, values) => {
      roundTrips.count += 1;
      return runner.execute(sql, values);
    },
    batch: (statements) => {
      roundTrips.count += 1;
      return runner.batch(statements);
    },
    batchEach: (statements) => {
      roundTrips.count += 1;
      return runner.batchEach(statements);
    },
    transactionBatch: (statements) => {
      roundTrips.count += 1;
      return runner.transactionBatch(statements);
    },
  };
}

function countedBackend(backend: SqlBackend): SqlBackend {
  return {
    ...counted(backend),
    hold: async () => {
      const held = counted(await backend.hold());
      return {
        ...held,
        release: () => {
          roundTrips.count += 1;
          return held.release();
        },
      };
    },
  };
}

export async function createTestDb(): Promise<DbHandle> {
  const sqlite3 = await loadSqliteEngine();
  return createDbHandle(countedBackend(wasmBackend(sqlite3, new sqlite3.oo1.DB(':memory:', 'c'))), true);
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

// The back-end calls `work` makes.
export async function roundTripsOf(work: () => Promise<unknown>): Promise<number> {
  const before = roundTrips.count;
  await work();
  return roundTrips.count - before;
}
