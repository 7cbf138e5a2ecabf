// Messages between the page and the worker that holds the browser's database.
import type { BatchEntry } from './batchEntries';
import type { BindValue } from './dbHandle';
import type { RowSet } from './rowSet';

// A select answers a RowSet (a large one first posts parts of its rows, in order, then the rest as its answer),
// an execute an ExecuteResult, a batch an array of them; a batch with `each` runs past failing statements and
// answers its failures ([position, message]).
export type WorkerCall =
  | { kind: 'select' | 'execute'; sql: string; values: BindValue[] }
  | { kind: 'batch'; entries: BatchEntry[]; each?: boolean };
export type WorkerRequest = WorkerCall & { id: number };

export type WorkerMessage =
  | { kind: 'opened'; persistent: true }
  | { kind: 'opened'; persistent: false; reason: string }
  | { kind: 'failed'; reason: string }
  | { kind: 'part'; id: number; rows: RowSet }
  | { kind: 'answer'; id: number; ok: true; result: unknown }
  | { kind: 'answer'; id: number; ok: false; message: string };

export const opfsVfsName = 'velmar-opfs';
export const opfsFileName = '/velmar.db';
