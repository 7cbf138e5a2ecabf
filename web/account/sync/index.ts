// The sync client's surface for the rest of the interface.
export { useSyncStore } from './syncStore';
export type { SyncState } from './syncStore';
export { enqueueUpsert, enqueueDelete, flushQueuedOperations } from './outbox';
export { runPush, cancelPushRetry, resetOutboxForBusinessSwitch, PUSH_BATCH_LIMIT } from './push';
export { runPull, PULL_PAGE_FULL } from './pull';
export { compositeEntityId, splitCompositeId, COMPOSITE_KEYS } from './compositeId';
export { connectWebSocket, disconnectWebSocket, isWebSocketConnected, SYNC_UPDATE_EVENT } from './channel';
export { makeOpId, nowIso } from './opId';
export type * from './types';
export { applySyncOperations } from './applySyncOperations';
export { buildSyncStatement, toSnakeCase, toSqlValue } from './syncStatement';
export { SYNC_ENTITY_ORDER } from './entities';
export { rowToSyncPayload, toCamelCase } from './engine/rowToSyncPayload';
export { useSyncEngine } from './engine/useSyncEngine';
export { bulkUploadLocalData, SYNC_BATCH_SIZE } from './engine/bulkUpload';
export { reuploadOnce } from './engine/reupload';
export { reconcileWithChecksum } from './engine/reconcile';
export { resetVersionIfEmpty, pullUntilExhausted } from './engine/initialSync';
