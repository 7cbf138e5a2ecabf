// Tests of repositories that queue sync operations. A stored refresh token without an access token queues
// operations but never pushes them, so they stay in the outbox to be read.
import { flushQueuedOperations, useSyncStore, type SyncOperation } from '@/account/sync';
import { useAuthStore } from '@/account/session/useAuthStore';
import { getDb } from '@/db/handle';

export function signIn(): void {
  useSyncStore.setState({ pendingCount: 0 });
  useAuthStore.setState({ accessToken: null, refreshToken: 'refresh' });
}

export function signOut(): void {
  useSyncStore.setState({ pendingCount: 0 });
  useAuthStore.setState({ accessToken: null, refreshToken: null });
}

export type QueuedOperation = Pick<SyncOperation, 'entity' | 'entityId' | 'operation' | 'payload'>;

interface OutboxRow {
  op_id: string;
  entity: string;
  entity_id: string;
  operation: SyncOperation['operation'];
  payload: string;
  client_ts: string;
}

// Every operation in the outbox table, oldest first, as pushed.
export async function outboxOperations(): Promise<SyncOperation[]> {
  await flushQueuedOperations();
  const db = await getDb();
  const rows = await db.select<OutboxRow>('SELECT op_id, entity, entity_id, operation, payload, client_ts FROM sync_outbox ORDER BY seq');
  return rows.map((row) => ({
    opId: row.op_id,
    entity: row.entity,
    entityId: row.entity_id,
    operation: row.operation,
    payload: JSON.parse(row.payload) as Record<string, unknown>,
    clientTs: row.client_ts,
  }));
}

export async function emptyOutboxTable(): Promise<void> {
  await flushQueuedOperations();
  const db = await getDb();
  await db.execute('DELETE FROM sync_outbox');
  await db.execute('DELETE FROM sync_unconfirmed');
  useSyncStore.setState({ pendingCount: 0 });
}

// What was queued so far, in order, without operation ids and times; the outbox is emptied.
export async function takeQueued(): Promise<QueuedOperation[]> {
  const ops = (await outboxOperations()).map(({ entity, entityId, operation, payload }) => ({ entity, entityId, operation, payload }));
  await emptyOutboxTable();
  return ops;
}
