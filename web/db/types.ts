// The one handle every statement of the interface goes through.
export type SqlValue = string | number | null | undefined;

export interface ExecuteResult {
  rowsAffected: number;
  lastInsertId: number;
}

export interface TransactionOptions {
  // false: foreign keys are not enforced for the transaction's statements (switched off before BEGIN and
  // back on after its end, on the same connection). Outermost transactions only.
  foreignKeys?: boolean;
}

export interface DbHandle {
  select<T = Record<string, unknown>>(sql: string, values?: SqlValue[]): Promise<T[]>;
  execute(sql: string, values?: SqlValue[]): Promise<ExecuteResult>;
  // Runs fn on one connection that nothing else uses meanwhile; BEGIN..COMMIT, ROLLBACK on a throw.
  // Nested calls (tx.transaction) become savepoints. Inside fn use tx only: statements on the outer handle
  // wait until the transaction ends.
  transaction<T>(fn: (tx: DbHandle) => Promise<T>, options?: TransactionOptions): Promise<T>;
  // False when the data lives only in memory and is gone after a reload (browser fallback).
  readonly persistent: boolean;
}
