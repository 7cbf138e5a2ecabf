// Tests of repositories that queue sync operations. A stored refresh token without an access token queues
// operations but never pushes them, so they stay in the outbox to be read.
import { flushQueuedOperations, useSyncStore, type SyncOperation } from '@/account/sync';
import { useAuthStore } from '@/account/session/useAuthStore';

export function signIn(): void {
  useSyncStore.setState({ _pendingOps: [], pendingCount: 0 });
  useAuthStore.setState({ accessToken: null, refreshToken: 'refresh' });
}

export function signOut(): void {
  useSyncStore.setState({ _pendingOps: [], pendingCount: 0 });
  useAuthStore.setState({ accessToken: null, refreshToken: null });
}

export type QueuedOperation = Pick<SyncOperation, 'entity' | 'entityId' | 'operation' | 'payload'>;

// What was queued so far, in order, without operation ids and times; the outbox is emptied.
export function takeQueued(): QueuedOperation[] {
  flushQueuedOperations();
  const ops = useSyncStore.getState()._pendingOps.map(({ entity, entityId, operation, payload }) => ({ entity, entityId, operation, payload }));
  useSyncStore.setState({ _pendingOps: [], pendingCount: 0 });
  return ops;
}
