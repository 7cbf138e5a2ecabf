// Desktop back-end: the shell's SQL plugin. A transaction's statements carry one transaction id, which keeps
// them on one connection of the plugin that nothing else uses; "close" with that id hands the connection back.
import { invoke } from '@/app/native/bridge';
import { batchEntries } from './batchEntries';
import { batchErrorOf } from './batchError';
import { batchInParts, failuresInBatch } from './batchParts';
import {
  createDbHandle,
  type BindValue,
  type BoundStatement,
  type SqlBackend,
  type StatementFailure,
  type StatementRunner,
} from './dbHandle';
import { packedRowObjects, type PackedRowSet } from './packedRows';
import { statementResults, type StatementAnswer } from './statementAnswers';
import type { DbHandle } from './types';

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

function statements(db: string, transaction?: string): StatementRunner {
  const scope = transaction === undefined ? {} : { transaction };
  return {
    select: async (query: string, values: BindValue[]) =>
      packedRowObjects(await call<PackedRowSet | string>('select', { db, query, values, packed: true, ...scope })),
    execute: async (query: string, values: BindValue[]) => executeResult(await call<ExecuteAnswer>('execute', { db, query, values, ...scope })),
    // In a transaction the parts go at once: they run in order on its connection.
    batch: async (batch: BoundStatement[]) => {
      const send = (part: BoundStatement[], continues: boolean) =>
        call<ExecuteAnswer[]>('execute', { db, batch: batchEntries(part), ...scope, ...(continues ? { continues } : {}) });
      return (await batchInParts(batch, send, transaction !== undefined)).map(executeResult);
    },
    // The plugin answers a part's failures only, by their positions in the part.
    batchEach: (batch: BoundStatement[]) => {
      const send = async (part: BoundStatement[], continues: boolean, offset: number) => {
        const args = { db, batch: batchEntries(part), each: true, ...scope, ...(continues ? { continues } : {}) };
        return failuresInBatch(await call<StatementFailure[]>('execute', args), offset);
      };
      return batchInParts(batch, send, transaction !== undefined);
    },
    // One message: the plugin runs it as a transaction, or as a savepoint of the one it belongs to.
    transactionBatch: async (batch: BoundStatement[]) =>
      statementResults(await call<StatementAnswer[]>('execute', { db, batch: batchEntries(batch), whole: true, ...scope })),
  };
}

function pluginBackend(db: string): SqlBackend {
  return {
    ...statements(db),
    readsApart: true,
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
