// Queueing into the database outbox: inside a write's own transaction, then the count and one push once it
// committed.
import { useAuthStore } from '@/account/session/useAuthStore';
import { translate } from '@/i18n';
import { getDb } from '@/db/handle';
import { sqlErrorMessage } from '@/db/sqlErrors';
import type { DbHandle } from '@/db/types';
import { insertOperations } from './outboxTable';
import { runPush } from './push';
import { useSyncStore } from './syncState';
import type { SyncOperation } from './types';

// Queueing holds while a refresh token is stored, not only while an access token is held: work done
// while a start-up refresh failed must still reach the account.
export function hasSyncSession(): boolean {
  const { accessToken, refreshToken } = useAuthStore.getState();
  return Boolean(accessToken || refreshToken);
}

// A write whose operations cannot be queued fails as a whole, so nothing is saved that would never sync.
export class OutboxWriteError extends Error {
  constructor(cause: unknown) {
    super(`${translate('sync.queueFailed', 'The change was not saved: it could not be queued for sync.')} (${sqlErrorMessage(cause)})`, { cause });
    this.name = 'OutboxWriteError';
  }
}

export async function queueInTransaction(tx: DbHandle, operations: readonly SyncOperation[]): Promise<void> {
  if (operations.length === 0) return;
  try {
    await insertOperations(tx, operations);
  } catch (error) {
    throw new OutboxWriteError(error);
  }
}

type QueuedListener = (operations: readonly SyncOperation[]) => void;
const listeners = new Set<QueuedListener>();

// Told of every operation once its transaction committed (reconciliation keeps rows queued while it runs).
export function watchQueuedOperations(listener: QueuedListener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

// Counts operations whose transaction committed.
export function noteCommitted(operations: readonly SyncOperation[]): void {
  if (operations.length === 0) return;
  useSyncStore.setState((state) => ({ pendingCount: state.pendingCount + operations.length }));
  for (const listener of listeners) listener(operations);
}

// Writes operations to the outbox in a transaction of their own; rejects when they could not be written.
export async function writeToOutbox(operations: readonly SyncOperation[]): Promise<void> {
  const db = await getDb();
  await db.transaction((tx) => queueInTransaction(tx, operations));
  noteCommitted(operations);
}

let pushScheduled = false;

// One push for a burst of commits.
export function schedulePush(): void {
  if (pushScheduled) return;
  pushScheduled = true;
  queueMicrotask(() => {
    pushScheduled = false;
    void runPush();
  });
}

export function operationsCommitted(operations: readonly SyncOperation[]): void {
  if (operations.length === 0) return;
  noteCommitted(operations);
  schedulePush();
}
