import { isOnlineMode, onlineGet } from '@/account/api/onlineMode';
import { getDb } from '@/db/handle';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { compositeEntityId, keyColumnsOf, COMPOSITE_KEYS } from '../compositeId';
import { SYNC_ENTITY_ORDER, isSyncEntity } from '../entities';
import { makeOpId, nowIso } from '../opId';
import { countOperations, unconfirmedIds } from '../outboxTable';
import { flushQueuedOperations } from '../queuedOperations';
import { schedulePush, watchQueuedOperations, writeToOutbox } from '../queueing';
import { buildSyncStatement } from '../syncStatement';
import { useSyncStore } from '../syncState';
import type { SyncChecksum, SyncOperation } from '../types';
import type { DbHandle } from '@/db/types';
import { selectBusinessKeys } from './businessScope';
import { localRowsByIds } from './localRows';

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
  const stop = watchQueuedOperations((operations) => {
    for (const op of operations) {
      if (!rows.has(op.entity)) rows.set(op.entity, new Set());
      rows.get(op.entity)!.add(op.entityId);
    }
  });
  return { rows, stop };
}

function refusedIds(entity: string): Set<string> {
  return new Set(useSyncStore.getState().syncErrors.filter((entry) => entry.entity === entity).map((entry) => entry.entityId));
}

// Deletes local rows of the current business that the server no longer has; children's tables first. Rows
// written here and not confirmed yet are never deleted: they are queued again (a lost delete as a delete).
export async function reconcileWithChecksum(): Promise<ReconcileNote[]> {
  await flushQueuedOperations();
  if (!isOnlineMode()) return [];
  const db = await getDb();
  if ((await countOperations(db)) > 0) return [];
  const businessId = useBusinessStore.getState().business?.id;
  if (!businessId) return [];
  const queuedMeanwhile = watchQueuedRows();
  try {
    return await removeOrphans(db, businessId, queuedMeanwhile.rows);
  } finally {
    queuedMeanwhile.stop();
  }
}

async function removeOrphans(db: DbHandle, businessId: string, queuedMeanwhile: QueuedRows): Promise<ReconcileNote[]> {
  const checksum = await onlineGet<SyncChecksum>('/sync/checksum');
  if (!checksum || !Array.isArray(checksum.entities)) return [];

  const order = SYNC_ENTITY_ORDER as readonly string[];
  const entries = checksum.entities
    .filter((entry) => isSyncEntity(entry.entity))
    .sort((a, b) => order.indexOf(b.entity) - order.indexOf(a.entity));

  const notes: ReconcileNote[] = [];
  const again: SyncOperation[] = [];
  for (const entry of entries) {
    if (!entry.scoped) continue;
    try {
      const onServer = new Set((entry.ids ?? []).map(String));
      const local = new Set(await listLocalEntityIds(entry.entity, businessId));
      const unconfirmed = await unconfirmedIds(db, entry.entity);
      const refused = refusedIds(entry.entity);
      const meanwhile = queuedMeanwhile.get(entry.entity) ?? new Set<string>();
      const kept = (id: string) => unconfirmed.has(id) || refused.has(id) || meanwhile.has(id);
      const orphans = [...local].filter((id) => !onServer.has(id) && !kept(id));
      const lost = [...unconfirmed].filter((id) => !refused.has(id) && !meanwhile.has(id) && local.has(id) !== onServer.has(id));
      again.push(...(await lostOperations(db, entry.entity, lost, local)));
      if (orphans.length === 0) continue;
      await deleteLocalEntityIds(entry.entity, orphans);
      notes.push({ entity: entry.entity, removed: orphans.length });
    } catch (error) {
      console.warn(`[reconcile] failed for ${entry.entity}:`, error);
    }
  }
  if (notes.length > 0) console.log('[reconcile] removed orphaned local rows:', notes);
  if (again.length > 0) {
    console.log(`[reconcile] queued ${again.length} unconfirmed rows again`);
    await writeToOutbox(again);
    schedulePush();
  }
  return notes;
}

// Unconfirmed rows whose operation never reached the server: the row as it is here, or its delete.
async function lostOperations(db: DbHandle, entity: string, ids: readonly string[], local: ReadonlySet<string>): Promise<SyncOperation[]> {
  const clientTs = nowIso();
  const present = await localRowsByIds(db, entity, ids.filter((id) => local.has(id)));
  const upserts = present.map((row) => ({ ...row, opId: makeOpId(), operation: 'upsert' as const, clientTs }));
  const deletes = ids
    .filter((id) => !local.has(id))
    .map((entityId) => ({ opId: makeOpId(), entity, entityId, operation: 'delete' as const, payload: { id: entityId }, clientTs }));
  return [...upserts, ...deletes];
}
