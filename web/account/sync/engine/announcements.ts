import type { QueryClient } from '@tanstack/react-query';
import { invalidateForTables, type QueryInvalidation } from '@/app/featureContract';
import { runPull } from '../pull';
import type { SyncOperation, SyncUpdateEvent } from '../types';
import { applyWhenReady } from './initialSync';

function invalidateFor(
  queryClient: QueryClient,
  operations: readonly SyncOperation[],
  rules: readonly QueryInvalidation[],
): void {
  if (operations.length > 0) void invalidateForTables(queryClient, operations.map((op) => op.entity), rules);
}

// Another device's announced operations are applied at once; the pull after them, from the stored version,
// fetches whatever the device missed in between.
export async function handleSyncAnnouncement(
  queryClient: QueryClient,
  update: SyncUpdateEvent | undefined,
  rules: readonly QueryInvalidation[],
): Promise<void> {
  const operations = Array.isArray(update?.operations) ? update.operations : [];
  if (operations.length === 0) return;
  await applyWhenReady(operations);
  invalidateFor(queryClient, operations, rules);
  invalidateFor(queryClient, await runPull(applyWhenReady), rules);
}
