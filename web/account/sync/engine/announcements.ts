import type { QueryClient } from '@tanstack/react-query';
import { applySyncOperations } from '../applySyncOperations';
import { runPull } from '../pull';
import type { SyncOperation, SyncUpdateEvent } from '../types';
import { invalidateChangedEntities } from './invalidation';
import { whenDbReady } from './initialSync';

async function applyAndInvalidate(queryClient: QueryClient, operations: readonly SyncOperation[]): Promise<void> {
  if (operations.length === 0) return;
  await whenDbReady();
  await applySyncOperations(operations);
  invalidateChangedEntities(queryClient, operations.map((op) => op.entity));
}

// Another device's announced operations are applied at once; the pull after them, from the stored version,
// fetches whatever the device missed in between.
export async function handleSyncAnnouncement(queryClient: QueryClient, update: SyncUpdateEvent | undefined): Promise<void> {
  const operations = Array.isArray(update?.operations) ? update.operations : [];
  if (operations.length === 0) return;
  await applyAndInvalidate(queryClient, operations);
  await applyAndInvalidate(queryClient, await runPull());
}
