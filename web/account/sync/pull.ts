import { syncApi } from './syncApi';
import { isPullAnswer, isSyncVersion } from './syncAnswers';
import { nowIso } from './opId';
import { currentOutboxGeneration, useSyncStore, type ApplyPulled } from './syncState';
import type { SyncOperation } from './types';

// A page this large means more operations follow.
export const PULL_PAGE_FULL = 500;

// Pulls once from the stored version; the only place that advances it. Never rejects.
// With `apply` the page is applied before the version moves past it, so a page closed mid-way, or one whose
// transaction failed, is pulled again.
export async function runPull(apply?: ApplyPulled): Promise<SyncOperation[]> {
  // A version stored by an older build from a bad answer is no version: everything is pulled again.
  const stored = useSyncStore.getState().lastSyncVersion;
  const since = isSyncVersion(stored) ? stored : '0';
  const generation = currentOutboxGeneration();
  useSyncStore.getState().setStatus('syncing');
  try {
    const { data } = await syncApi.pull(since);
    if (!isPullAnswer(data)) throw new Error('The pull answer is not the sync server\'s');
    if (generation !== currentOutboxGeneration()) return [];
    const currentVersion = String(data.currentVersion);
    const { operations } = data;
    if (apply && operations.length > 0 && !(await apply(operations))) throw new Error('The pulled page was not written');
    if (generation !== currentOutboxGeneration()) return [];
    useSyncStore.setState((state) =>
      currentVersion !== state.lastSyncVersion
        ? { lastSyncVersion: currentVersion, lastSyncAt: nowIso(), status: 'online' }
        : { status: 'online' },
    );
    return operations;
  } catch {
    useSyncStore.getState().setStatus('error');
    return [];
  }
}
