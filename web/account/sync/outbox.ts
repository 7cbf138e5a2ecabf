import { useAuthStore } from '@/app/stores/useAuthStore';
import { nowIso } from './opId';
import { useSyncStore, type NewSyncOperation } from './syncStore';
import { runPush } from './push';

// Operations queued by the repositories in one burst (a loop, or a chain of awaited statements) are
// appended to the outbox in one store update at the end of the current job, then one push starts.
let queued: NewSyncOperation[] = [];
let flushScheduled = false;

// Queueing holds while a refresh token is stored, not only while an access token is held: work done
// while a start-up refresh failed must still reach the account.
function hasSession(): boolean {
  const { accessToken, refreshToken } = useAuthStore.getState();
  return Boolean(accessToken || refreshToken);
}

export function flushQueuedOperations(): void {
  flushScheduled = false;
  if (queued.length === 0) return;
  const operations = queued;
  queued = [];
  useSyncStore.getState().enqueuePush(operations);
}

// Drops what was queued but not yet in the outbox (business switch).
export function discardQueuedOperations(): void {
  queued = [];
}

function queue(operation: NewSyncOperation): void {
  if (!hasSession()) return;
  queued.push(operation);
  if (flushScheduled) return;
  flushScheduled = true;
  queueMicrotask(() => {
    flushQueuedOperations();
    runPush().catch(() => undefined);
  });
}

export function enqueueUpsert(entity: string, entityId: string | number, payload: Record<string, unknown>): void {
  queue({ entity, entityId: String(entityId), operation: 'upsert', payload, clientTs: nowIso() });
}

export function enqueueDelete(entity: string, entityId: string | number): void {
  const id = String(entityId);
  queue({ entity, entityId: id, operation: 'delete', payload: { id }, clientTs: nowIso() });
}
