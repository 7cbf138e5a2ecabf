// getDb() for benchmarks in Node: one WebAssembly SQLite database in memory behind the real DbHandle, whose
// statements can be recorded for a reference to run the same ones without the handle.
import type { Database } from '@sqlite.org/sqlite-wasm';
import { createDbHandle, type BoundStatement, type SqlBackend, type StatementRunner } from '@/db/dbHandle';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import type { DbHandle } from '@/db/types';
import { wasmBackend } from '@/db/wasmHandle';

let current: { handle: DbHandle; database: Database } | undefined;
let recording: BoundStatement[] | undefined;

// Transaction brackets and the foreign-key switch are the handle's; a reference has its own.
const bracket = /^(BEGIN|COMMIT|ROLLBACK|SAVEPOINT|RELEASE|PRAGMA foreign_keys =)/i;

function recorded<T extends StatementRunner>(runner: T): T {
  const note = (statements: BoundStatement[]) => recording?.push(...statements.filter(({ sql }) => !bracket.test(sql)));
  return {
    ...runner,
    select: (sql, values) => (note([{ sql, values }]), runner.select(sql, values)),
    execute: (sql, values) => (note([{ sql, values }]), runner.execute(sql, values)),
    batch: (statements) => (note(statements), runner.batch(statements)),
  };
}

function recordingBackend(backend: SqlBackend): SqlBackend {
  return { ...recorded(backend), hold: async () => recorded(await backend.hold()) };
}

export async function resetBenchDb(): Promise<DbHandle> {
  const sqlite3 = await loadSqliteEngine();
  current?.database.close();
  const database = new sqlite3.oo1.DB(':memory:', 'c');
  current = { handle: createDbHandle(recordingBackend(wasmBackend(sqlite3, database)), true), database };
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

// The statements `work` issued through the handle (selects too), besides its transaction brackets.
export async function recordStatements(work: () => Promise<unknown>): Promise<BoundStatement[]> {
  recording = [];
  try {
    await work();
    return recording;
  } finally {
    recording = undefined;
  }
}
