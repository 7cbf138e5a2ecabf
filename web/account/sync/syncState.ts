// The sync store's state, read and written by the outbox, push, pull and the channel. Its actions that run
// those are bound once, in syncStore.ts, so this module imports none of them.
import { createPersistedStore } from '@/app/storage/createPersistedStore';
import { localStoragePersistence } from '@/app/storage/persistStorage';
import { deferredPersistence } from './deferredPersistence';
import type { SyncErrorEntry, SyncOperation, SyncStatus } from './types';

export const SYNC_ERRORS_KEPT = 50;

export type NewSyncOperation = Omit<SyncOperation, 'opId'> & { opId?: string };

// Writes a pulled page; false when none of it could be written, so the version must stay before it.
export type ApplyPulled = (operations: SyncOperation[]) => Promise<boolean>;

export interface SyncActions {
  enqueuePush: (operations: readonly NewSyncOperation[]) => Promise<void>;
  runPush: () => Promise<boolean>;
  runPull: (apply?: ApplyPulled) => Promise<SyncOperation[]>;
  connectWebSocket: () => void;
  disconnectWebSocket: () => void;
  isWebSocketConnected: () => boolean;
}

export interface SyncState extends SyncActions {
  status: SyncStatus;
  // Operations in the outbox table; read from it at start-up and after each push.
  pendingCount: number;
  lastSyncAt: string | null;
  lastSyncVersion: string;
  syncErrors: SyncErrorEntry[];
  // An outbox that an older build kept in local storage ("_pendingOps"), until it is carried over into the
  // table at start-up.
  legacyOutbox: SyncOperation[];
  setStatus: (status: SyncStatus) => void;
  setPendingCount: (count: number) => void;
  setLastSyncAt: (time: string | null) => void;
  clearSyncErrors: () => void;
  // Writes one or many operations to the outbox in one transaction; does not push.
  enqueuePush: (operations: NewSyncOperation | readonly NewSyncOperation[]) => Promise<void>;
}

type PersistedSync = Pick<SyncState, 'pendingCount' | 'lastSyncAt' | 'lastSyncVersion' | 'syncErrors'> & { _pendingOps: SyncOperation[] };

let actions: SyncActions | null = null;

export function bindSyncActions(bound: SyncActions): void {
  actions = bound;
}

function boundActions(): SyncActions {
  if (!actions) throw new Error('Sync actions are used before syncStore.ts bound them');
  return actions;
}

export const syncPersistence = deferredPersistence(localStoragePersistence<PersistedSync>());

export const useSyncStore = createPersistedStore<SyncState, PersistedSync>(
  'velmar-sync',
  (set) => ({
    status: 'offline',
    pendingCount: 0,
    lastSyncAt: null,
    lastSyncVersion: '0',
    syncErrors: [],
    legacyOutbox: [],
    setStatus: (status) => set({ status }),
    setPendingCount: (pendingCount) => set({ pendingCount }),
    setLastSyncAt: (lastSyncAt) => set({ lastSyncAt }),
    clearSyncErrors: () => set({ syncErrors: [] }),
    enqueuePush: (operations) => boundActions().enqueuePush(Array.isArray(operations) ? operations : [operations as NewSyncOperation]),
    runPush: () => boundActions().runPush(),
    runPull: (apply) => boundActions().runPull(apply),
    connectWebSocket: () => boundActions().connectWebSocket(),
    disconnectWebSocket: () => boundActions().disconnectWebSocket(),
    isWebSocketConnected: () => boundActions().isWebSocketConnected(),
  }),
  {
    storage: syncPersistence,
    // Rejected operations stay after a reload, for the user to see.
    partialize: (state): PersistedSync => ({
      pendingCount: state.pendingCount,
      lastSyncAt: state.lastSyncAt,
      lastSyncVersion: state.lastSyncVersion,
      syncErrors: state.syncErrors,
      _pendingOps: state.legacyOutbox,
    }),
    merge: (persisted, current) => {
      const { _pendingOps, ...stored } = (persisted ?? {}) as Partial<PersistedSync>;
      return { ...current, ...stored, legacyOutbox: Array.isArray(_pendingOps) ? _pendingOps : [] };
    },
  },
);

// Bumped when the outbox is emptied for another business; a push or pull answer from before then changes nothing.
let outboxGeneration = 0;

export function currentOutboxGeneration(): number {
  return outboxGeneration;
}

export function startNewOutboxGeneration(): void {
  outboxGeneration += 1;
}
