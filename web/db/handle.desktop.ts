// Desktop back-end: the shell's SQL plugin. A transaction's statements carry one transaction id, which keeps
// them on one connection of the plugin that nothing else uses; "close" with that id hands the connection back.
import { invoke } from '@/app/native/bridge';
import { batchEntries } from './batchEntries';
import { BatchError, batchErrorOf } from './batchError';
import { batchChunks } from './batchedWrites';
import { createDbHandle, type BindValue, type BoundStatement, type SqlBackend, type StatementRunner } from './dbHandle';
import { rowObjects, type RowSet } from './rowSet';
import type { DbHandle, ExecuteResult } from './types';

const connectionString = 'sqlite:velmar.db';

// The bridge rejects with the plugin's plain error text.
async function call<T>(command: string, args: Record<string, unknown>): Promise<T> {
  try {
    return await invoke<T>(`plugin:sql|${command}`, args);
  } catch (error) {
    throw error instanceof Error ? error : batchErrorOf(String(error));
  }
}

type ExecuteAnswer = [rowsAffected: number, lastInsertId: number];

const executeResult = ([rowsAffected, lastInsertId]: ExecuteAnswer) => ({ rowsAffected, lastInsertId });

// A part's failure as the failure of the whole batch.
function wholeBatchError(error: unknown, offset: number, count: number): unknown {
  return error instanceof BatchError ? new BatchError(offset + error.index, count, error.sqliteMessage) : error;
}

// A large batch goes in parts of bounded size. In a transaction they are all sent at once, so the shell runs one
// while the page still sends the next; each part after the first continues the one before it, so none runs after
// a failure. Outside a transaction each part waits for the answer to the one before it.
async function runBatch(db: string, transaction: string | undefined, statements: BoundStatement[]): Promise<ExecuteResult[]> {
  const parts = batchChunks(statements);
  let sent = 0;
  const offsets = parts.map((part) => (sent += part.length) - part.length);
  const send = (part: BoundStatement[], continues: boolean) =>
    call<ExecuteAnswer[]>('execute', { db, batch: batchEntries(part), ...(transaction === undefined ? {} : { transaction }), ...(continues ? { continues } : {}) });
  const answers: ExecuteAnswer[][] = [];
  if (transaction === undefined) {
    for (const [index, part] of parts.entries()) {
      try {
        answers.push(await send(part, false));
      } catch (error) {
        throw wholeBatchError(error, offsets[index], statements.length);
      }
    }
  } else {
    const settled = await Promise.allSettled(parts.map((part, index) => send(part, index > 0)));
    for (const [index, part] of settled.entries()) {
      if (part.status === 'rejected') throw wholeBatchError(part.reason, offsets[index], statements.length);
      answers.push(part.value);
    }
  }
  return answers.flat().map(executeResult);
}

function statements(db: string, transaction?: string): StatementRunner {
  const scope = transaction === undefined ? {} : { transaction };
  return {
    select: async (query: string, values: BindValue[]) => rowObjects(await call<RowSet>('select', { db, query, values, ...scope })),
    execute: async (query: string, values: BindValue[]) => executeResult(await call<ExecuteAnswer>('execute', { db, query, values, ...scope })),
    batch: (batch: BoundStatement[]) => runBatch(db, transaction, batch),
  };
}

function pluginBackend(db: string): SqlBackend {
  return {
    ...statements(db),
    hold: async () => {
      const transaction = crypto.randomUUID();
      return {
        ...statements(db, transaction),
        release: async () => {
          await call('close', { db, transaction });
        },
      };
    },
  };
}

export async function createDesktopDb(): Promise<DbHandle> {
  const db = await call<string>('load', { db: connectionString });
  return createDbHandle(pluginBackend(db), true);
}
