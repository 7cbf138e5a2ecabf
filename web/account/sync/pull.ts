import { syncApi } from '@/account/api/endpoints';
import { nowIso } from './opId';
import { currentOutboxGeneration } from './push';
import { useSyncStore } from './syncStore';
import type { SyncOperation } from './types';

// A page this large means more operations follow.
export const PULL_PAGE_FULL = 500;

// Pulls once from the stored version; the only place that advances it. Never rejects.
export async function runPull(): Promise<SyncOperation[]> {
  const since = useSyncStore.getState().lastSyncVersion;
  const generation = currentOutboxGeneration();
  useSyncStore.getState().setStatus('syncing');
  try {
    const { data } = await syncApi.pull(since);
    if (generation !== currentOutboxGeneration()) return [];
    const currentVersion = String(data.currentVersion);
    const operations = Array.isArray(data.operations) ? data.operations : [];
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
