import { useAuthStore } from '@/account/session/useAuthStore';
import { nowIso } from './opId';
import { addQueuedOperation, flushQueuedOperations } from './queuedOperations';
import type { NewSyncOperation } from './syncState';
import { runPush } from './push';

// Queueing holds while a refresh token is stored, not only while an access token is held: work done
// while a start-up refresh failed must still reach the account.
function hasSession(): boolean {
  const { accessToken, refreshToken } = useAuthStore.getState();
  return Boolean(accessToken || refreshToken);
}

// One push starts once the burst is in the outbox.
function queue(operation: NewSyncOperation): void {
  if (!hasSession()) return;
  if (!addQueuedOperation(operation)) return;
  queueMicrotask(() => {
    flushQueuedOperations();
    runPush().catch(() => undefined);
  });
}

export function enqueueUpsert(entity: string, entityId: string | number, payload: Record<string, unknown>): void {
  queue({ entity, entityId: String(entityId), operation: 'upsert', payload, clientTs: nowIso() });
}

// `clientTs` lets the deletes of one clearing share one time.
export function enqueueDelete(entity: string, entityId: string | number, clientTs: string = nowIso()): void {
  const id = String(entityId);
  queue({ entity, entityId: id, operation: 'delete', payload: { id }, clientTs });
}
