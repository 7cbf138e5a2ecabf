import { nowIso } from './opId';
import { addQueuedOperation } from './queuedOperations';
import { hasSyncSession } from './queueing';

// For a write that ran its own statements: queued in a transaction of its own right after them. A write of
// several rows runs in runInWriteScope instead, which queues in the rows' own transaction.
export function enqueueUpsert(entity: string, entityId: string | number, payload: Record<string, unknown>): void {
  if (!hasSyncSession()) return;
  addQueuedOperation({ entity, entityId: String(entityId), operation: 'upsert', payload, clientTs: nowIso() });
}

// `clientTs` lets the deletes of one clearing share one time.
export function enqueueDelete(entity: string, entityId: string | number, clientTs: string = nowIso()): void {
  if (!hasSyncSession()) return;
  const id = String(entityId);
  addQueuedOperation({ entity, entityId: id, operation: 'delete', payload: { id }, clientTs });
}
