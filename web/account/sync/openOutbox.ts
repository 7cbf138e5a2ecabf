// At start-up, once the schema is migrated: an outbox an older build kept in local storage moves into the table
// (once: the move is recorded with it), and the count is read from the table.
import { getDb } from '@/db/handle';
import { countOperations } from './outboxTable';
import { withOpId } from './queuedOperations';
import { queueInTransaction } from './queueing';
import { syncPersistence, useSyncStore } from './syncState';
import { nowIso } from './opId';

const CARRIED_OVER = 'sync.localStorageOutboxCarriedOver';

export async function openOutbox(): Promise<void> {
  const db = await getDb();
  const kept = useSyncStore.getState().legacyOutbox;
  if (kept.length > 0) {
    await db.transaction(async (tx) => {
      const done = await tx.select('SELECT 1 FROM device_state WHERE key = ?', [CARRIED_OVER]);
      if (done.length > 0) return;
      await queueInTransaction(tx, kept.map(withOpId));
      await tx.execute('INSERT INTO device_state (key, value) VALUES (?, ?)', [CARRIED_OVER, nowIso()]);
    });
    useSyncStore.setState({ legacyOutbox: [] });
    syncPersistence.flush();
  }
  useSyncStore.setState({ pendingCount: await countOperations(db) });
}

// The number of operations waiting in the outbox, read from the table.
export async function pendingOperationCount(): Promise<number> {
  return countOperations(await getDb());
}
