// Messages between the page and the worker that holds the browser's database.
import type { BindValue } from './dbHandle';

export type WorkerRequest = { id: number; kind: 'select' | 'execute'; sql: string; values: BindValue[] };

export type WorkerMessage =
  | { kind: 'opened'; persistent: true }
  | { kind: 'opened'; persistent: false; reason: string }
  | { kind: 'failed'; reason: string }
  | { kind: 'answer'; id: number; ok: true; result: unknown }
  | { kind: 'answer'; id: number; ok: false; message: string };

export const opfsVfsName = 'velmar-opfs';
export const opfsFileName = '/velmar.db';
