import { getDb } from '@/db/handle';
import { operationsOfRows } from './outboxTable';
import { flushQueuedOperations } from './queuedOperations';
import type { SyncOperation } from './types';

type RowRef = Pick<SyncOperation, 'entity' | 'entityId'>;

export const syncRowKey = (row: RowRef) => `${row.entity}\u0000${row.entityId}`;

// Which of these rows have a change waiting in the outbox, by `syncRowKey`.
export async function rowsWithPendingChanges(rows: readonly RowRef[]): Promise<Set<string>> {
  await flushQueuedOperations();
  return new Set((await operationsOfRows(await getDb(), rows)).map(syncRowKey));
}
