import { getRetryAfterMs } from '@/account/api/errors';
import { useAuthStore } from '@/account/session/useAuthStore';
import { whenDbReady } from '@/app/stores/useDbReadyStore';
import { getDb } from '@/db/handle';
import type { DbHandle } from '@/db/types';
import { readOldestOperations, removeAcknowledged, type StoredOperation } from './outboxTable';
import { syncApi } from './syncApi';
import { isPushAnswer } from './syncAnswers';
import { nowIso } from './opId';
import { currentOutboxGeneration, SYNC_ERRORS_KEPT, useSyncStore } from './syncState';
import type { SyncErrorEntry, SyncOperation } from './types';

export const PUSH_BATCH_LIMIT = 500;
const RETRY_BASE_MS = 1000;
const RETRY_MAX_MS = 60_000;

let pushRunning = false;
let idleWaiters: (() => void)[] = [];
let failuresInRow = 0;
let retryTimer: ReturnType<typeof setTimeout> | null = null;
// A server that asked to wait ("Retry-After") gets no push before then, from the retry or from new writes.
let notBefore = 0;

function scheduleRetry(askedToWaitMs: number | null): void {
  if (askedToWaitMs !== null) notBefore = Date.now() + askedToWaitMs;
  if (retryTimer !== null) return;
  const delay = Math.max(Math.min(RETRY_BASE_MS * 2 ** failuresInRow, RETRY_MAX_MS), askedToWaitMs ?? 0);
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

// A business switch: the back-off starts over.
export function resetPushRetry(): void {
  cancelPushRetry();
  failuresInRow = 0;
  notBefore = 0;
}

// The network or the channel came back: a push waiting out its back-off goes now, unless the server asked
// for a pause that has not ended.
export function pushNow(): Promise<boolean> {
  if (Date.now() < notBefore) return Promise.resolve(false);
  cancelPushRetry();
  return runPush();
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

const toSent = ({ seq: _seq, ...operation }: StoredOperation): SyncOperation => operation;

function endPushRun(): void {
  pushRunning = false;
  const waiters = idleWaiters;
  idleWaiters = [];
  for (const resolve of waiters) resolve();
}

// Resolves once the push running now has ended (at once when none runs).
export function pushSettled(): Promise<void> {
  return pushRunning ? new Promise((resolve) => idleWaiters.push(resolve)) : Promise.resolve();
}

// Pushes the oldest PUSH_BATCH_LIMIT operations, and the rest after it succeeds. Operations leave the outbox
// only once the server has answered for them. Never rejects.
export async function runPush(): Promise<boolean> {
  if (pushRunning || Date.now() < notBefore) return false;
  const { accessToken, deviceId } = useAuthStore.getState();
  // Without a session token the push waits for the next sign-in or token refresh.
  if (!accessToken) return useSyncStore.getState().pendingCount === 0;

  const generation = currentOutboxGeneration();
  pushRunning = true;
  try {
    // The outbox is a table of the migrated schema.
    await whenDbReady();
    const db = await getDb();
    const batch = await readOldestOperations(db, PUSH_BATCH_LIMIT);
    if (batch.length === 0) {
      endPushRun();
      return true;
    }
    useSyncStore.getState().setStatus('syncing');
    const answer = await syncApi.push(deviceId, batch.map(toSent));
    // A 2xx that is not the server's answer (a captive portal, a proxy) keeps the batch for a retry.
    if (!isPushAnswer(answer.data)) throw new Error('The push answer is not the sync server\'s');
    failuresInRow = 0;
    if (generation === currentOutboxGeneration()) await removePushed(db, batch, answer.data.results);
    endPushRun();
    if (useSyncStore.getState().pendingCount > 0) runPush().catch(() => undefined);
    return true;
  } catch (error) {
    endPushRun();
    useSyncStore.getState().setStatus('error');
    scheduleRetry(getRetryAfterMs(error));
    return false;
  }
}

async function removePushed(db: DbHandle, batch: readonly StoredOperation[], results: unknown): Promise<void> {
  const at = nowIso();
  const rejected = rejectedEntries(batch, results, at);
  await removeAcknowledged(db, batch, new Set(rejected.flatMap((entry) => (entry.opId ? [entry.opId] : []))));
  useSyncStore.setState((state) => ({
    pendingCount: Math.max(0, state.pendingCount - batch.length),
    lastSyncAt: at,
    status: 'online',
    syncErrors: rejected.length ? state.syncErrors.concat(rejected).slice(-SYNC_ERRORS_KEPT) : state.syncErrors,
  }));
}
