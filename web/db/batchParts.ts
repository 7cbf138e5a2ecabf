// A large batch crosses to its back-end in parts of bounded size (batchChunks), so no message grows without
// bound. `atOnce`: all parts are sent without waiting, each after the first continuing the one before it (the
// back-end runs none after a failure), so the back-end runs one part while the next is on its way; else each
// part waits for the answer to the one before it. The first failing part rejects as the whole batch's failure.
import { BatchError } from './batchError';
import { batchChunks } from './batchedWrites';
import type { BoundStatement, StatementFailure } from './dbHandle';

// `offset`: the position of the part's first statement in the whole batch.
export type SendPart<T> = (part: BoundStatement[], continues: boolean, offset: number) => Promise<T[]>;

// A part's failures, which its back-end answers by their positions in the part, at their positions in the batch.
export function failuresInBatch(failures: readonly StatementFailure[], offset: number): StatementFailure[] {
  return failures.map(([index, message]) => [offset + index, message]);
}

function wholeBatchError(error: unknown, offset: number, count: number): unknown {
  return error instanceof BatchError ? new BatchError(offset + error.index, count, error.sqliteMessage) : error;
}

export async function batchInParts<T>(statements: BoundStatement[], send: SendPart<T>, atOnce: boolean): Promise<T[]> {
  const parts = batchChunks(statements);
  let sent = 0;
  const offsets = parts.map((part) => (sent += part.length) - part.length);
  const answers: T[][] = [];
  if (!atOnce) {
    for (const [index, part] of parts.entries()) {
      try {
        answers.push(await send(part, false, offsets[index]));
      } catch (error) {
        throw wholeBatchError(error, offsets[index], statements.length);
      }
    }
    return answers.flat();
  }
  const settled = await Promise.allSettled(parts.map((part, index) => send(part, index > 0, offsets[index])));
  for (const [index, part] of settled.entries()) {
    if (part.status === 'rejected') throw wholeBatchError(part.reason, offsets[index], statements.length);
    answers.push(part.value);
  }
  return answers.flat();
}
