import { getDb } from '@/db/handle';
import { emptyOutbox } from './outboxTable';
import { resetPushRetry } from './push';
import { discardQueuedOperations } from './queuedOperations';
import { startNewOutboxGeneration, useSyncStore } from './syncState';

// Before the session moves to another business: nothing queued for the old one may reach the new account.
export async function resetOutboxForBusinessSwitch(): Promise<void> {
  resetPushRetry();
  discardQueuedOperations();
  startNewOutboxGeneration();
  useSyncStore.setState({ legacyOutbox: [], pendingCount: 0, lastSyncVersion: '0' });
  await emptyOutbox(await getDb());
}
