import { useAuthStore } from '@/account/session/useAuthStore';
import { syncApi } from './syncApi';
import { isPushAnswer } from './syncAnswers';
import { discardQueuedOperations, flushQueuedOperations } from './queuedOperations';
import { nowIso } from './opId';
import { currentOutboxGeneration, startNewOutboxGeneration, SYNC_ERRORS_KEPT, useSyncStore } from './syncState';
import type { SyncErrorEntry, SyncOperation } from './types';

export const PUSH_BATCH_LIMIT = 500;
const RETRY_BASE_MS = 1000;
const RETRY_MAX_MS = 60_000;

let pushRunning = false;
let failuresInRow = 0;
let retryTimer: ReturnType<typeof setTimeout> | null = null;
function scheduleRetry(): void {
  if (retryTimer !== null) return;
  const delay = Math.min(RETRY_BASE_MS * 2 ** failuresInRow, RETRY_MAX_MS);
  failuresInRow += 1;
  retryTimer = setTimeout(() => {
    retryTimer = null;
    runPush().catch(() => undefined);
  }, delay);
}

export function cancelPushRetry(): void {
  if (retryTimer !== null) clearTimeout(retryTimer);
  retryTimer = null;
}

// Before the session moves to another business: nothing queued for the old one may reach the new account.
export function resetOutboxForBusinessSwitch(): void {
  cancelPushRetry();
  discardQueuedOperations();
  failuresInRow = 0;
  startNewOutboxGeneration();
  useSyncStore.setState({ _pendingOps: [], pendingCount: 0, lastSyncVersion: '0' });
}

function rejectedEntries(batch: readonly SyncOperation[], results: unknown, at: string): SyncErrorEntry[] {
  if (!Array.isArray(results)) return [];
  const byEntity = new Map(batch.map((op) => [`${op.entity}\u0000${op.entityId}`, op]));
  return results
    .filter((result) => result?.status === 'failed')
    .map((result) => {
      const op = byEntity.get(`${result.entity}\u0000${result.entityId}`);
      return {
        entity: String(result.entity),
        entityId: String(result.entityId),
        error: typeof result.error === 'string' && result.error ? result.error : 'apply failed',
        at,
        ...(op ? { opId: op.opId, operation: op.operation } : {}),
      };
    });
}

// Pushes up to PUSH_BATCH_LIMIT operations, and the rest after it succeeds. Never rejects.
export async function runPush(): Promise<boolean> {
  flushQueuedOperations();
  if (pushRunning) return false;
  const batch = useSyncStore.getState()._pendingOps.slice(0, PUSH_BATCH_LIMIT);
  if (batch.length === 0) return true;
  const { accessToken, deviceId } = useAuthStore.getState();
  // Without a session token the push waits for the next sign-in or token refresh.
  if (!accessToken) return false;

  const generation = currentOutboxGeneration();
  pushRunning = true;
  useSyncStore.getState().setStatus('syncing');
  try {
    const answer = await syncApi.push(deviceId, batch);
    // A 2xx that is not the server's answer (a captive portal, a proxy) keeps the batch for a retry.
    if (!isPushAnswer(answer.data)) throw new Error('The push answer is not the sync server\'s');
    pushRunning = false;
    failuresInRow = 0;
    if (generation === currentOutboxGeneration()) removePushed(batch, answer.data.results);
    if (useSyncStore.getState()._pendingOps.length > 0) runPush().catch(() => undefined);
    return true;
  } catch {
    pushRunning = false;
    useSyncStore.getState().setStatus('error');
    scheduleRetry();
    return false;
  }
}

function removePushed(batch: readonly SyncOperation[], results: unknown): void {
    const at = nowIso();
    const sent = new Set(batch.map((op) => op.opId));
    const rejected = rejectedEntries(batch, results, at);
    useSyncStore.setState((state) => {
      const _pendingOps = state._pendingOps.filter((op) => !sent.has(op.opId));
      return {
        _pendingOps,
        pendingCount: _pendingOps.length,
        lastSyncAt: at,
        status: 'online',
        syncErrors: rejected.length ? state.syncErrors.concat(rejected).slice(-SYNC_ERRORS_KEPT) : state.syncErrors,
      };
    });
}
