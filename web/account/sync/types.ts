export type SyncOperationKind = 'upsert' | 'delete';

export interface SyncOperation {
  opId: string;
  entity: string;
  entityId: string;
  operation: SyncOperationKind;
  // Upsert: the row, camel- or snake-case, possibly only some columns; keys beginning with "_" are private.
  // Delete: {id: entityId}.
  payload: Record<string, unknown>;
  clientTs: string;
}

export type SyncStatus = 'offline' | 'syncing' | 'online' | 'error';

// An operation the server refused; kept for the user to see.
export interface SyncErrorEntry {
  entity: string;
  entityId: string;
  error: string;
  at: string;
  opId?: string;
  operation?: SyncOperationKind;
}

export interface SyncPushResult {
  entity: string;
  entityId: string;
  status: string;
  error?: string;
}

export interface SyncPushAnswer {
  serverVersion: string | number;
  results?: SyncPushResult[];
}

export interface SyncPullAnswer {
  operations: SyncOperation[];
  currentVersion: string | number;
}

export interface SyncChecksum {
  entities: Array<{ entity: string; scoped: boolean; ids: string[] }>;
}

export interface SyncUpdateEvent {
  senderDeviceId: string;
  currentVersion: string | number;
  operations: SyncOperation[];
}

export type SyncPhase = 'migrating' | 'reading' | 'uploading' | 'pulling' | 'done';

export interface SyncProgress {
  phase: SyncPhase;
  total: number;
  current: number;
}
