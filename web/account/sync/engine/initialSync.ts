import type { QueryClient } from '@tanstack/react-query';
import { getDb } from '@/db/handle';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { whenDbReady } from '@/app/stores/useDbReadyStore';
import { applySyncOperations } from '../applySyncOperations';
import { PULL_PAGE_FULL, runPull } from '../pull';
import { pushSettled } from '../push';
import { useSyncStore } from '../syncState';
import { invalidateEverything } from './invalidation';
import { reconcileWithChecksum } from './reconcile';
import { reuploadOnce } from './reupload';
import type { SyncOperation } from '../types';

// Applying waits for the database; given to runPull, so the version moves only once the page is in.
export async function applyWhenReady(operations: SyncOperation[]): Promise<boolean> {
  await whenDbReady();
  return applySyncOperations(operations);
}

// A device whose data was cleared pulls everything again.
export async function resetVersionIfEmpty(): Promise<void> {
  try {
    if (useSyncStore.getState().lastSyncVersion === '0') return;
    const db = await getDb();
    const [row] = await db.select<{ n: number }>(
      'SELECT (SELECT COUNT(*) FROM products) + (SELECT COUNT(*) FROM warehouses) AS n',
    );
    if (row?.n === 0) useSyncStore.setState({ lastSyncVersion: '0' });
  } catch {
    // the stored version stays
  }
}

// Pulls and applies pages until one holds fewer than a full page; invalidates after each non-empty page.
export async function pullUntilExhausted(queryClient?: QueryClient): Promise<void> {
  for (;;) {
    const operations = await runPull(applyWhenReady);
    if (operations.length > 0 && queryClient) invalidateEverything(queryClient);
    if (operations.length < PULL_PAGE_FULL) return;
  }
}

let catchingUp: Promise<void> | null = null;
let pullAgain = false;

// Pulls until exhausted from the stored version, one run at a time: a call during a run makes it pull once more
// afterwards, so what a (re)connection or coming back online asked for is never skipped.
export function catchUp(queryClient: QueryClient): Promise<void> {
  if (catchingUp) {
    pullAgain = true;
    return catchingUp;
  }
  catchingUp = (async () => {
    do {
      pullAgain = false;
      await pullUntilExhausted(queryClient);
    } while (pullAgain);
  })().finally(() => {
    catchingUp = null;
  });
  return catchingUp;
}

export async function runInitialSync(queryClient: QueryClient): Promise<void> {
  try {
    await whenDbReady();
    await resetVersionIfEmpty();
    await catchUp(queryClient);
    await reuploadOnce(useBusinessStore.getState().business?.id ?? '');
    // Reconciling waits for an empty outbox, so the push of what waited goes first.
    await pushSettled();
    await reconcileWithChecksum();
    invalidateEverything(queryClient);
  } catch (error) {
    console.warn('[SyncEngine] Initial pull failed:', error);
  }
}
