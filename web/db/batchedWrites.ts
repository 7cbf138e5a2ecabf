// Bulk writes through DbHandle.batch, and the bounds of the parts a batch crosses to its back-end in (count and
// size), so a restore of many thousand rows never builds one giant message.
import { BatchError } from './batchError';
import type { BatchStatement, DbHandle, ExecuteResult, SqlValue } from './types';

export const MAX_STATEMENTS_PER_BATCH = 500;
// Roughly the text the statements and their values take in the message.
export const MAX_BATCH_SIZE = 2 * 1024 * 1024;

const NUMBER_SIZE = 24;

function valueSize(value: SqlValue): number {
  return typeof value === 'string' ? value.length + 2 : NUMBER_SIZE;
}

function statementSize({ sql, values }: BatchStatement): number {
  let size = sql.length + 8;
  for (const value of values ?? []) size += valueSize(value) + 1;
  return size;
}

// Consecutive runs of statements within both bounds; a statement larger than the size bound goes alone.
export function batchChunks<T extends BatchStatement>(statements: readonly T[]): T[][] {
  const chunks: T[][] = [];
  let current: T[] = [];
  let size = 0;
  for (const statement of statements) {
    const own = statementSize(statement);
    if (current.length > 0 && (current.length >= MAX_STATEMENTS_PER_BATCH || size + own > MAX_BATCH_SIZE)) {
      chunks.push(current);
      current = [];
      size = 0;
    }
    current.push(statement);
    size += own;
  }
  if (current.length > 0) chunks.push(current);
  return chunks;
}

// The error the statement itself raised, as `execute` rejects with it.
export function statementError(error: BatchError): Error {
  return new Error(error.sqliteMessage, { cause: error });
}

// Runs the statements in order and answers their results. The first failure stops it and rejects with that
// statement's own error (as `execute` would); what ran before stays done, so call it inside a transaction.
// One batch of the handle, which sends it in parts of bounded size.
export async function executeAll(db: DbHandle, statements: readonly BatchStatement[]): Promise<ExecuteResult[]> {
  try {
    return await db.batch(statements);
  } catch (error) {
    throw error instanceof BatchError ? statementError(error) : error;
  }
}

// Sends the statements added to `db.batchEach` a part at a time, so the back-end runs one part while the caller
// builds the next. `errors()` sends the rest and answers each statement's error in the order they were added.
export function batchEachAsAdded(db: DbHandle): { add(statements: readonly BatchStatement[]): void; errors(): Promise<(Error | undefined)[]> } {
  const sent: Promise<(Error | undefined)[]>[] = [];
  let part: BatchStatement[] = [];
  const send = () => {
    if (part.length > 0) sent.push(db.batchEach(part));
    part = [];
  };
  return {
    add(statements) {
      for (const statement of statements) {
        part.push(statement);
        if (part.length === MAX_STATEMENTS_PER_BATCH) send();
      }
    },
    async errors() {
      send();
      return (await Promise.all(sent)).flat();
    },
  };
}
