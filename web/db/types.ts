// The one handle every statement of the interface goes through.
export type SqlValue = string | number | null | undefined;

export interface ExecuteResult {
  rowsAffected: number;
  lastInsertId: number;
}

export interface DbHandle {
  select<T = Record<string, unknown>>(sql: string, values?: SqlValue[]): Promise<T[]>;
  execute(sql: string, values?: SqlValue[]): Promise<ExecuteResult>;
  // Runs fn on one connection that nothing else uses meanwhile; BEGIN..COMMIT, ROLLBACK on a throw.
  // Nested calls (tx.transaction) become savepoints.
  transaction<T>(fn: (tx: DbHandle) => Promise<T>): Promise<T>;
  // False when the data lives only in memory and is gone after a reload (browser fallback).
  readonly persistent: boolean;
}
