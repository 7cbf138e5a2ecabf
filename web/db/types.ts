// The one handle every statement of the interface goes through.
export type SqlValue = string | number | null | undefined;

export interface ExecuteResult {
  rowsAffected: number;
  lastInsertId: number;
}

// One statement of a batch.
export interface BatchStatement {
  sql: string;
  values?: SqlValue[];
}

// One statement of `transactionBatch`. A check (`refuseOnRow`) is a select: when it answers a row, the batch stops
// there and rolls back, and rejects with a BatchError whose message is the row's first value.
export interface TransactionStatement extends BatchStatement {
  refuseOnRow?: boolean;
}

// What a statement of `transactionBatch` did; `rows` holds what it answered (a select, a RETURNING), else none.
export interface StatementResult extends ExecuteResult {
  rows: Record<string, unknown>[];
}

export interface TransactionOptions {
  // false: foreign keys are not enforced for the transaction's statements (switched off before BEGIN and
  // back on after its end, on the same connection). Outermost transactions only.
  foreignKeys?: boolean;
}

export type SnapshotReader = Pick<DbHandle, 'select'>;

export interface DbHandle {
  select<T = Record<string, unknown>>(sql: string, values?: SqlValue[]): Promise<T[]>;
  execute(sql: string, values?: SqlValue[]): Promise<ExecuteResult>;
  // Runs the statements in order on one connection in one call to the back-end, each as `execute` would, and
  // answers their results. The first that fails stops the batch: it rejects with a BatchError (its position and
  // SQLite's message) and what ran before stays done, so use it inside `transaction` (tx.batch) for work that
  // must be all or nothing; there the transaction decides what to roll back.
  batch(statements: readonly BatchStatement[]): Promise<ExecuteResult[]>;
  // Runs every statement in order in one call to the back-end as `batch` does, also those after one that fails;
  // answers each statement's error (SQLite's message, as `execute` rejects with it), undefined where it ran.
  batchEach(statements: readonly BatchStatement[]): Promise<(Error | undefined)[]>;
  // Runs the statements in order as one transaction in one call to the back-end (inside `transaction` as a
  // savepoint of it): all of them, or none when one fails or a check refuses (a BatchError: its position and
  // SQLite's message). Answers each statement's result, its rows included. Sent whole, in no parts.
  transactionBatch(statements: readonly TransactionStatement[]): Promise<StatementResult[]>;
  // Runs fn on one connection that nothing else uses meanwhile; BEGIN..COMMIT, ROLLBACK on a throw.
  // Nested calls (tx.transaction) become savepoints. Inside fn use tx only: statements on the outer handle
  // wait until the transaction ends.
  transaction<T>(fn: (tx: DbHandle) => Promise<T>, options?: TransactionOptions): Promise<T>;
  // Runs fn's selects on one state of the database, as one read transaction begun after the statements issued
  // before it. Where the back-end reads on a connection of its own (the shell) other statements and writers go on
  // meanwhile; on one connection (the browser build) it holds them back until fn ends, as `transaction` does.
  readSnapshot<T>(fn: (reader: SnapshotReader) => Promise<T>): Promise<T>;
  // False when the data lives only in memory and is gone after a reload (browser fallback).
  readonly persistent: boolean;
}
