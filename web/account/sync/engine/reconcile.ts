import { isOnlineMode, onlineGet } from '@/account/api/onlineMode';
import { getDb } from '@/db/handle';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { compositeEntityId, keyColumnsOf, COMPOSITE_KEYS } from '../compositeId';
import { SYNC_ENTITY_ORDER, isSyncEntity } from '../entities';
import { flushQueuedOperations } from '../queuedOperations';
import { buildSyncStatement } from '../syncStatement';
import { useSyncStore } from '../syncState';
import type { SyncChecksum } from '../types';
import { selectBusinessKeys } from './businessScope';

export interface ReconcileNote {
  entity: string;
  removed: number;
}

// Sync ids of the current business's rows of one table.
export async function listLocalEntityIds(entity: string, businessId: string): Promise<string[]> {
  const db = await getDb();
  const rows = await db.select<Record<string, string | number>>(selectBusinessKeys(entity), [businessId]);
  const keys = keyColumnsOf(entity);
  return rows.map((row) => (COMPOSITE_KEYS[entity] ? compositeEntityId(keys.map((k) => row[k])) : String(row.id)));
}

export async function deleteLocalEntityIds(entity: string, ids: readonly string[]): Promise<void> {
  if (ids.length === 0) return;
  const db = await getDb();
  await db.transaction(async (tx) => {
    for (const entityId of ids) {
      const statement = buildSyncStatement({ opId: '', entity, entityId, operation: 'delete', payload: {}, clientTs: '' })!;
      await tx.execute(statement.sql, statement.values);
    }
  });
}

type QueuedRows = ReadonlyMap<string, ReadonlySet<string>>;

// Rows queued while the reconciliation runs, by table: the server's list may predate their push, even once
// the push has landed.
function watchQueuedRows(): { rows: QueuedRows; stop: () => void } {
  const rows = new Map<string, Set<string>>();
  const stop = useSyncStore.subscribe(({ _pendingOps }) => {
    for (const op of _pendingOps) {
      if (!rows.has(op.entity)) rows.set(op.entity, new Set());
      rows.get(op.entity)!.add(op.entityId);
    }
  });
  return { rows, stop };
}

// Ids the device must keep whatever the server lists: waiting in the outbox, queued since the list was asked
// for, or refused by the server.
function protectedIds(entity: string, queuedMeanwhile: QueuedRows): Set<string> {
  flushQueuedOperations();
  const { _pendingOps, syncErrors } = useSyncStore.getState();
  return new Set([
    ..._pendingOps.filter((op) => op.entity === entity).map((op) => op.entityId),
    ...(queuedMeanwhile.get(entity) ?? []),
    ...syncErrors.filter((entry) => entry.entity === entity).map((entry) => entry.entityId),
  ]);
}

// Deletes local rows of the current business that the server no longer has; children's tables first.
export async function reconcileWithChecksum(): Promise<ReconcileNote[]> {
  flushQueuedOperations();
  if (useSyncStore.getState().pendingCount > 0 || !isOnlineMode()) return [];
  const businessId = useBusinessStore.getState().business?.id;
  if (!businessId) return [];
  const queuedMeanwhile = watchQueuedRows();
  try {
    return await removeOrphans(businessId, queuedMeanwhile.rows);
  } finally {
    queuedMeanwhile.stop();
  }
}

async function removeOrphans(businessId: string, queuedMeanwhile: QueuedRows): Promise<ReconcileNote[]> {
  const checksum = await onlineGet<SyncChecksum>('/sync/checksum');
  if (!checksum || !Array.isArray(checksum.entities)) return [];

  const order = SYNC_ENTITY_ORDER as readonly string[];
  const entries = checksum.entities
    .filter((entry) => isSyncEntity(entry.entity))
    .sort((a, b) => order.indexOf(b.entity) - order.indexOf(a.entity));

  const notes: ReconcileNote[] = [];
  for (const entry of entries) {
    if (!entry.scoped) continue;
    try {
      const onServer = new Set((entry.ids ?? []).map(String));
      const local = await listLocalEntityIds(entry.entity, businessId);
      const keep = protectedIds(entry.entity, queuedMeanwhile);
      const orphans = local.filter((id) => !onServer.has(id) && !keep.has(id));
      if (orphans.length === 0) continue;
      await deleteLocalEntityIds(entry.entity, orphans);
      notes.push({ entity: entry.entity, removed: orphans.length });
    } catch (error) {
      console.warn(`[reconcile] failed for ${entry.entity}:`, error);
    }
  }
  if (notes.length > 0) console.log('[reconcile] removed orphaned local rows:', notes);
  return notes;
}
