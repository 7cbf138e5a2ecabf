// Desktop back-end: the shell's SQL plugin. A transaction's statements carry one transaction id, which keeps
// them on one connection of the plugin that nothing else uses; "close" with that id hands the connection back.
import { invoke } from '@/app/native/bridge';
import { createDbHandle, type BindValue, type Row, type SqlBackend, type StatementRunner } from './dbHandle';
import type { DbHandle } from './types';

const connectionString = 'sqlite:velmar.db';

// The bridge rejects with the plugin's plain error text.
async function call<T>(command: string, args: Record<string, unknown>): Promise<T> {
  try {
    return await invoke<T>(`plugin:sql|${command}`, args);
  } catch (error) {
    throw error instanceof Error ? error : new Error(String(error));
  }
}

function statements(db: string, transaction?: string): StatementRunner {
  const scope = transaction === undefined ? {} : { transaction };
  return {
    select: (query: string, values: BindValue[]) => call<Row[]>('select', { db, query, values, ...scope }),
    execute: async (query: string, values: BindValue[]) => {
      const [rowsAffected, lastInsertId] = await call<[number, number]>('execute', { db, query, values, ...scope });
      return { rowsAffected, lastInsertId };
    },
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
