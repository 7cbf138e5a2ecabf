// The sync store with its actions bound: the one place that ties the state to push, pull and the channel.
import { connectWebSocket, disconnectWebSocket, isWebSocketConnected } from './channel';
import { runPull } from './pull';
import { runPush } from './push';
import { bindSyncActions } from './syncState';

bindSyncActions({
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
