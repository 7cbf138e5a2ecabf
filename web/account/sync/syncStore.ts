// The sync store with its actions bound: the one place that ties the state to push, pull and the channel.
import { connectWebSocket, disconnectWebSocket, isWebSocketConnected } from './channel';
import { runPull } from './pull';
import { runPush } from './push';
import { withOpId } from './queuedOperations';
import { writeToOutbox } from './queueing';
import { bindSyncActions } from './syncState';

bindSyncActions({
  enqueuePush: (operations) => writeToOutbox(operations.map(withOpId)),
  runPush: () => runPush(),
  runPull: (apply) => runPull(apply),
  connectWebSocket: () => connectWebSocket(),
  disconnectWebSocket: () => disconnectWebSocket(),
  isWebSocketConnected: () => isWebSocketConnected(),
});

export {
  SYNC_ERRORS_KEPT,
  syncPersistence,
  useSyncStore,
  type ApplyPulled,
  type NewSyncOperation,
  type SyncState,
} from './syncState';
