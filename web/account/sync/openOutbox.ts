// At start-up, once the schema is migrated and before anything is pushed: an outbox an older build kept in local
// storage moves into the table (once: the move is recorded with it). Without one it sends no statement.
import { getDb } from '@/db/handle';
import { countOperations } from './outboxTable';
import { withOpId } from './queuedOperations';
import { queueInTransaction } from './queueing';
import { syncPersistence, useSyncStore } from './syncState';
import { nowIso } from './opId';

const CARRIED_OVER = 'sync.localStorageOutboxCarriedOver';

export async function openOutbox(): Promise<void> {
  const kept = useSyncStore.getState().legacyOutbox;
  if (kept.length === 0) return;
  const db = await getDb();
  await db.transaction(async (tx) => {
    const done = await tx.select('SELECT 1 FROM device_state WHERE key = ?', [CARRIED_OVER]);
    if (done.length > 0) return;
    await queueInTransaction(tx, kept.map(withOpId));
    await tx.execute('INSERT INTO device_state (key, value) VALUES (?, ?)', [CARRIED_OVER, nowIso()]);
  });
  useSyncStore.setState({ legacyOutbox: [] });
  syncPersistence.flush();
  await readPendingCount();
}

// The store's count of waiting operations (kept in local storage from the last run until then), read from the table.
export async function readPendingCount(): Promise<void> {
  useSyncStore.setState({ pendingCount: await pendingOperationCount() });
}

// The number of operations waiting in the outbox, read from the table.
export async function pendingOperationCount(): Promise<number> {
  return countOperations(await getDb());
}
