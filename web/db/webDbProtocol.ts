// Messages between the page and the worker that holds the browser's database.
import type { BatchEntry } from './batchEntries';
import type { BindValue } from './dbHandle';
import type { RowSet } from './rowSet';

// A select answers a RowSet (a large one first posts parts of its rows, in order, then the rest as its answer),
// an execute an ExecuteResult, a batch an array of them; a batch with `each` runs past failing statements and
// answers its failures ([position, message]); a `whole` batch runs as one transaction and answers each
// statement's StatementAnswer.
export type WorkerCall =
  | { kind: 'select' | 'execute'; sql: string; values: BindValue[] }
  | { kind: 'batch'; entries: BatchEntry[]; each?: boolean; whole?: boolean };
export type WorkerRequest = WorkerCall & { id: number };

// The page's first message says whether the worker waits for the tab lock (the user moved the database to this
// tab) or gives up soon when another tab holds it; "close" comes once no statement is left unanswered.
export type WorkerControl = { kind: 'open'; waitForLock: boolean } | { kind: 'close' };

export type WorkerMessage =
  | { kind: 'opened' }
  | { kind: 'heldElsewhere' }
  | { kind: 'failed'; reason: string }
  | { kind: 'closed' }
  | { kind: 'part'; id: number; rows: RowSet }
  | { kind: 'answer'; id: number; ok: true; result: unknown }
  | { kind: 'answer'; id: number; ok: false; message: string };

export const opfsVfsName = 'velmar-opfs';
export const opfsFileName = '/velmar.db';
// Held by the worker of the one tab that has the database open, for as long as its file handles are open.
export const databaseLockName = 'velmar-database';

// The page cache's bound in KiB (SQLite's default is 2 MiB, this build's 16): the whole of a large catalogue
// stays in memory after its first read, so a second one reads no page from OPFS, where one read of a page
// costs about a millisecond.
export const pageCacheKib = 65_536;
