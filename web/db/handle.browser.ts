// Browser back-end: SQLite's WebAssembly build in a worker, stored in the origin-private file system, or in
// memory when that is unavailable (then `persistent` is false so the interface can warn).
import { batchEntries } from './batchEntries';
import { batchErrorOf } from './batchError';
import { batchInParts, failuresInBatch } from './batchParts';
import { createDbHandle, type BindValue, type BoundStatement, type Row, type SqlBackend, type StatementFailure } from './dbHandle';
import { rowObjects, type RowSet } from './rowSet';
import type { DbHandle, ExecuteResult } from './types';
import type { WorkerCall, WorkerMessage, WorkerRequest } from './webDbProtocol';

const fallbackWarning = '[db.web] OPFS unavailable — falling back to in-memory SQLite:';

type Opened = { backend: SqlBackend; persistent: boolean };

function startWorker(): Promise<Opened> {
  return new Promise((resolve, reject) => {
    const worker = new Worker(new URL('./webDb.worker.ts', import.meta.url), { type: 'module', name: 'velmar-db' });
    const pending = new Map<number, { resolve: (value: unknown) => void; reject: (error: Error) => void; part?: (rows: RowSet) => void }>();
    let nextId = 0;

    const send = (call: WorkerCall, part?: (rows: RowSet) => void) =>
      new Promise<unknown>((resolveAnswer, rejectAnswer) => {
        nextId += 1;
        pending.set(nextId, { resolve: resolveAnswer, reject: rejectAnswer, part });
        worker.postMessage({ ...call, id: nextId } satisfies WorkerRequest);
      });
    // A large select's rows become objects part by part as they come, so no one answer holds the page's thread
    // long; a failure after some parts rejects the whole select.
    const select = async (sql: string, values: BindValue[]): Promise<Row[]> => {
      const rows: Row[] = [];
      const add = (part: RowSet) => {
        for (const row of rowObjects(part)) rows.push(row);
      };
      const last = (await send({ kind: 'select', sql, values }, add)) as RowSet;
      if (rows.length === 0) return rowObjects(last);
      add(last);
      return rows;
    };
    const runner = {
      select,
      execute: (sql: string, values: BindValue[]) => send({ kind: 'execute', sql, values }) as Promise<ExecuteResult>,
      // The worker answers messages in order; each part waits for the one before it.
      batch: (statements: BoundStatement[]) =>
        batchInParts(statements, (part) => send({ kind: 'batch', entries: batchEntries(part) }) as Promise<ExecuteResult[]>, false),
      batchEach: (statements: BoundStatement[]) =>
        batchInParts(
          statements,
          async (part, _continues, offset) => {
            const failures = (await send({ kind: 'batch', entries: batchEntries(part), each: true })) as StatementFailure[];
            return failuresInBatch(failures, offset);
          },
          false,
        ),
    };
    // One connection: a held connection is that same connection, the handle's ordering keeps others out.
    const backend: SqlBackend = { ...runner, hold: async () => ({ ...runner, release: async () => undefined }) };

    worker.onerror = (event) => reject(new Error(event.message || 'The database worker failed to start'));
    worker.onmessage = (event: MessageEvent<WorkerMessage>) => {
      const message = event.data;
      if (message.kind === 'part') {
        pending.get(message.id)?.part?.(message.rows);
      } else if (message.kind === 'answer') {
        const waiting = pending.get(message.id);
        pending.delete(message.id);
        if (message.ok) waiting?.resolve(message.result);
        else waiting?.reject(batchErrorOf(message.message));
      } else if (message.kind === 'failed') {
        reject(new Error(message.reason));
      } else {
        if (!message.persistent) console.warn(fallbackWarning, message.reason);
        resolve({ backend, persistent: message.persistent });
      }
    };
  });
}

// Without a working worker the database lives in the page's memory.
async function openInPageMemory(reason: unknown): Promise<Opened> {
  console.warn(fallbackWarning, reason);
  const [{ loadSqliteEngine }, { wasmBackend }] = await Promise.all([import('./sqliteEngine'), import('./wasmHandle')]);
  const sqlite3 = await loadSqliteEngine();
  return { backend: wasmBackend(sqlite3, new sqlite3.oo1.DB(':memory:', 'c')), persistent: false };
}

export async function createWebDb(): Promise<DbHandle> {
  let opened: Opened;
  try {
    if (typeof Worker === 'undefined') throw new Error('Web workers are not available');
    opened = await startWorker();
  } catch (error) {
    opened = await openInPageMemory(error);
  }
  return createDbHandle(opened.backend, opened.persistent);
}
