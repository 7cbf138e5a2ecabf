// The DbHandle over a back-end's statements: issue order, transactions on one held connection, savepoints.
import type { Row } from './rowSet';
import { StatementGate } from './statementGate';
import type { BatchStatement, DbHandle, ExecuteResult, SnapshotReader, SqlValue, StatementResult, TransactionOptions, TransactionStatement } from './types';

export type { Row } from './rowSet';
export type BindValue = string | number | null;
export type BoundStatement = { sql: string; values: BindValue[]; refuseOnRow?: boolean };
// A statement of a batch that failed: its position (from 0) and SQLite's message.
export type StatementFailure = [index: number, message: string];

export interface StatementRunner {
  select(sql: string, values: BindValue[]): Promise<Row[]>;
  execute(sql: string, values: BindValue[]): Promise<ExecuteResult>;
  // In order on the runner's connection; rejects with a BatchError at the first failure.
  batch(statements: BoundStatement[]): Promise<ExecuteResult[]>;
  // In order on the runner's connection, also past failing statements; answers the failures in order.
  batchEach(statements: BoundStatement[]): Promise<StatementFailure[]>;
  // In order in one transaction (a savepoint when the connection is in one); rejects with a BatchError and
  // leaves nothing done at the first failure or refusing check.
  transactionBatch(statements: BoundStatement[]): Promise<StatementResult[]>;
}

// One connection that no other statement uses until it is released.
export interface HeldConnection extends StatementRunner {
  release(): Promise<void>;
}

export interface SqlBackend extends StatementRunner {
  hold(): Promise<HeldConnection>;
  // A held connection reads apart from the others (a pool of connections to a WAL database): its read
  // transaction holds back no other statement and no writer.
  readsApart?: boolean;
}

export function toBindValues(values: SqlValue[] | undefined): BindValue[] {
  return (values ?? []).map((value) => (value === undefined ? null : value));
}

// A statement whose values hold no undefined goes as it is.
const bound = (statements: readonly BatchStatement[]): BoundStatement[] =>
  statements.map((statement) =>
    statement.values !== undefined && !statement.values.includes(undefined)
      ? (statement as BoundStatement)
      : { ...statement, values: toBindValues(statement.values) },
  );

function runBatch(runner: StatementRunner, statements: readonly BatchStatement[]): Promise<ExecuteResult[]> {
  if (statements.length === 0) return Promise.resolve([]);
  return runner.batch(bound(statements));
}

function runTransactionBatch(runner: StatementRunner, statements: readonly TransactionStatement[]): Promise<StatementResult[]> {
  if (statements.length === 0) return Promise.resolve([]);
  return runner.transactionBatch(bound(statements));
}

async function runBatchEach(runner: StatementRunner, statements: readonly BatchStatement[]): Promise<(Error | undefined)[]> {
  const errors: (Error | undefined)[] = statements.map(() => undefined);
  if (statements.length === 0) return errors;
  for (const [index, message] of await runner.batchEach(bound(statements))) errors[index] = new Error(message);
  return errors;
}

type Bracket = { open: string; close: string[]; undo: string[] };

const outermost: Bracket = { open: 'BEGIN IMMEDIATE', close: ['COMMIT'], undo: ['ROLLBACK'] };

function savepoint(depth: number): Bracket {
  const name = `velmar_sp_${depth}`;
  return { open: `SAVEPOINT ${name}`, close: [`RELEASE ${name}`], undo: [`ROLLBACK TO ${name}`, `RELEASE ${name}`] };
}

// The statements of one transaction level. Ending it lets statements already issued finish first.
class Scope {
  readonly gate = new StatementGate();
  private ended = false;

  constructor(
    readonly connection: StatementRunner,
    readonly depth: number,
    readonly persistent: boolean,
  ) {}

  shared<T>(task: () => Promise<T>): Promise<T> {
    return this.ended ? Promise.reject(new Error('The transaction has already ended')) : this.gate.shared(task);
  }

  exclusive<T>(task: () => Promise<T>): Promise<T> {
    return this.ended ? Promise.reject(new Error('The transaction has already ended')) : this.gate.exclusive(task);
  }

  async end(statements: string[], quietly: boolean): Promise<void> {
    this.ended = true;
    await this.gate.exclusive(async () => {
      for (const statement of statements) {
        try {
          await this.connection.execute(statement, []);
        } catch (error) {
          // On the undo path SQLite may already have rolled back by itself; nothing is left to undo then.
          if (!quietly) throw error;
        }
      }
    });
  }

  handle(): DbHandle {
    const handle: DbHandle = {
      persistent: this.persistent,
      select: <T>(sql: string, values?: SqlValue[]) =>
        this.shared(() => this.connection.select(sql, toBindValues(values))) as Promise<T[]>,
      execute: (sql, values) => this.shared(() => this.connection.execute(sql, toBindValues(values))),
      batch: (statements) => this.shared(() => runBatch(this.connection, statements)),
      batchEach: (statements) => this.shared(() => runBatchEach(this.connection, statements)),
      transactionBatch: (statements) => this.shared(() => runTransactionBatch(this.connection, statements)),
      transaction: (fn, options) => {
        if (options?.foreignKeys === false) {
          return Promise.reject(new Error('Foreign keys can only be switched off for an outermost transaction'));
        }
        return this.exclusive(() => runLevel(this.connection, this.depth + 1, this.persistent, fn));
      },
      // A transaction's reads already see one state.
      readSnapshot: (fn) => fn(handle),
    };
    return handle;
  }
}

async function runLevel<T>(
  connection: StatementRunner,
  depth: number,
  persistent: boolean,
  fn: (tx: DbHandle) => Promise<T>,
): Promise<T> {
  const bracket = depth === 1 ? outermost : savepoint(depth - 1);
  const scope = new Scope(connection, depth, persistent);
  await connection.execute(bracket.open, []);
  try {
    const result = await fn(scope.handle());
    await scope.end(bracket.close, false);
    return result;
  } catch (error) {
    await scope.end(bracket.undo, true);
    throw error;
  }
}

async function runOutermost<T>(
  connection: HeldConnection,
  persistent: boolean,
  fn: (tx: DbHandle) => Promise<T>,
  options: TransactionOptions | undefined,
): Promise<T> {
  // The pragma has no effect inside a transaction, so it brackets it on the same connection.
  const switchForeignKeys = options?.foreignKeys === false;
  try {
    if (switchForeignKeys) await connection.execute('PRAGMA foreign_keys = OFF', []);
    try {
      return await runLevel(connection, 1, persistent, fn);
    } finally {
      if (switchForeignKeys) await connection.execute('PRAGMA foreign_keys = ON', []);
    }
  } finally {
    await connection.release();
  }
}

// The read transaction begins behind the statements issued before it (so it sees their writes) and its first read
// fixes the state it reads; then it leaves the gate to the others.
async function readApart<T>(gate: StatementGate, backend: SqlBackend, fn: (reader: SnapshotReader) => Promise<T>): Promise<T> {
  const connection = await gate.exclusive(async () => {
    const held = await backend.hold();
    try {
      await held.execute('BEGIN', []);
      await held.select('SELECT 1 FROM sqlite_schema LIMIT 1', []);
      return held;
    } catch (error) {
      await held.release();
      throw error;
    }
  });
  try {
    return await fn({ select: <R>(sql: string, values?: SqlValue[]) => connection.select(sql, toBindValues(values)) as Promise<R[]> });
  } finally {
    // Releasing ends the read transaction.
    await connection.release();
  }
}

export function createDbHandle(backend: SqlBackend, persistent: boolean): DbHandle {
  const gate = new StatementGate();
  return {
    persistent,
    select: <T>(sql: string, values?: SqlValue[]) =>
      gate.shared(() => backend.select(sql, toBindValues(values))) as Promise<T[]>,
    execute: (sql, values) => gate.shared(() => backend.execute(sql, toBindValues(values))),
    batch: (statements) => gate.shared(() => runBatch(backend, statements)),
    batchEach: (statements) => gate.shared(() => runBatchEach(backend, statements)),
    transactionBatch: (statements) => gate.shared(() => runTransactionBatch(backend, statements)),
    transaction: (fn, options) =>
      gate.exclusive(async () => runOutermost(await backend.hold(), persistent, fn, options)),
    readSnapshot: (fn) =>
      backend.readsApart ? readApart(gate, backend, fn) : gate.exclusive(async () => runOutermost(await backend.hold(), persistent, fn, undefined)),
  };
}
