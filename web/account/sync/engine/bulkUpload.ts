import { syncApi } from '../syncApi';
import { isPushAnswer } from '../syncAnswers';
import { useAuthStore } from '@/account/session/useAuthStore';
import { getDb } from '@/db/handle';
import { MOVED_WITH_BUSINESS, tableNames, tablesInOrder } from '@/db/tables';
import type { DbHandle } from '@/db/types';
import { applySyncOperations } from '../applySyncOperations';
import { makeOpId, nowIso } from '../opId';
import { runPull } from '../pull';
import { useSyncStore } from '../syncState';
import type { SyncOperation, SyncProgress } from '../types';
import { asUpserts, selectOrNothing, stockLevelRows, toLocalRows, type LocalRow } from './localRows';

export const SYNC_BATCH_SIZE = 150;

const MOVED_TABLES = MOVED_WITH_BUSINESS;

// Rows of the business first, then child rows for the parents already collected.
const COLLECTED_TABLES = tableNames(tablesInOrder('upload', (table) => !table.parent));

// [child, its parent column, parent table].
const CHILDREN: ReadonlyArray<readonly [string, string, string]> = tablesInOrder('upload', (table) => !!table.parent).map(
  ({ name, parent }) => [name, parent!.column, parent!.table],
);

const ATTRIBUTES_OF_GROUPS = ['custom_attributes', 'group_id', 'custom_attribute_groups'] as const;

// The copy of the business row must succeed; a table that cannot be moved is reported and the rest move.
export async function moveLocalBusiness(db: DbHandle, from: string, to: string): Promise<void> {
  const moves: { table: string; sql: string; values: string[] }[] = [
    // The settings row is keyed by the business id itself; the attribute groups name it as their model.
    { table: 'business_settings', sql: 'UPDATE OR REPLACE business_settings SET id = ?, business_id = ? WHERE id = ?', values: [to, to, from] },
    { table: 'custom_attribute_groups', sql: 'UPDATE custom_attribute_groups SET model_id = ? WHERE model_id = ?', values: [to, from] },
    ...MOVED_TABLES.map((table) => ({ table, sql: `UPDATE ${table} SET business_id = ? WHERE business_id = ?`, values: [to, from] })),
  ];
  const copy = {
    sql: 'INSERT OR IGNORE INTO businesses (id, name, type, currency, timezone, address, created_at, updated_at) SELECT ?, name, type, currency, timezone, address, created_at, updated_at FROM businesses WHERE id = ?',
    values: [to, from],
  };
  const removal = { sql: 'DELETE FROM businesses WHERE id = ?', values: [from] };
  await db.transaction(async (tx) => {
    const [copyFailure, ...errors] = await tx.batchEach([copy, ...moves, removal]);
    if (copyFailure) throw copyFailure;
    moves.forEach(({ table }, index) => {
      if (errors[index]) console.warn(`[BulkSync] Moving ${table} failed:`, errors[index]);
    });
    if (errors[moves.length]) console.warn('[BulkSync] The previous business row stays:', errors[moves.length]);
  });
}

export async function collectBusinessRows(db: DbHandle, businessId: string): Promise<LocalRow[]> {
  const rows: LocalRow[] = [];
  for (const table of COLLECTED_TABLES) {
    rows.push(...toLocalRows(table, await selectOrNothing(db, `SELECT * FROM ${table} WHERE business_id = ?`, [businessId])));
  }
  // Attribute groups name their business as model_id; their attributes come with them as children.
  rows.push(...toLocalRows('custom_attribute_groups', await selectOrNothing(db, 'SELECT * FROM custom_attribute_groups WHERE model_id = ?', [businessId])));
  for (const [child, parentColumn, parent] of [...CHILDREN, ATTRIBUTES_OF_GROUPS]) {
    const parentIds = rows.filter((row) => row.entity === parent).map((row) => row.entityId);
    if (parentIds.length === 0) continue;
    // A page of parents per query keeps the number of bound values within SQLite's limit.
    for (let start = 0; start < parentIds.length; start += 500) {
      const page = parentIds.slice(start, start + 500);
      const sql = `SELECT * FROM ${child} WHERE ${parentColumn} IN (${page.map(() => '?').join(', ')})`;
      rows.push(...toLocalRows(child, await selectOrNothing(db, sql, page)));
    }
  }
  try {
    rows.push(...(await stockLevelRows(db, businessId)));
  } catch (error) {
    console.warn('[sync] reading local rows failed:', error);
  }
  return rows;
}

async function pullAfterUpload(): Promise<void> {
  try {
    await runPull(applySyncOperations);
  } catch (error) {
    console.warn('[BulkSync] Pull failed:', error);
  }
}

// Brings a device's local data into the account's business in slices; never rejects for push failures.
// The version stays where it started, so the pull afterwards also fetches what the account already held.
export async function bulkUploadLocalData(
  accountBusinessId: string,
  previousBusinessId: string | null | undefined,
  onProgress: (progress: SyncProgress) => void = () => undefined,
): Promise<void> {
  const db = await getDb();
  if (previousBusinessId && previousBusinessId !== accountBusinessId) {
    onProgress({ phase: 'migrating', total: 0, current: 0 });
    await moveLocalBusiness(db, previousBusinessId, accountBusinessId);
  }
  onProgress({ phase: 'reading', total: 0, current: 0 });
  const rows = await collectBusinessRows(db, accountBusinessId);
  const total = rows.length;
  if (total > 0) {
    const { deviceId } = useAuthStore.getState();
    for (let current = 0; current < total; current += SYNC_BATCH_SIZE) {
      onProgress({ phase: 'uploading', total, current });
      const slice = asUpserts(rows.slice(current, current + SYNC_BATCH_SIZE), makeOpId) as SyncOperation[];
      try {
        const answer = await syncApi.push(deviceId, slice);
        if (!isPushAnswer(answer.data)) throw new Error('The push answer is not the sync server\'s');
        useSyncStore.getState().setLastSyncAt(nowIso());
      } catch (error) {
        console.warn('[BulkSync] Batch push failed:', error);
        // Not lost: the outbox sends it with the next push.
        await useSyncStore.getState().enqueuePush(slice);
      }
    }
    onProgress({ phase: 'uploading', total, current: total });
  }
  onProgress({ phase: 'pulling', total, current: total });
  await pullAfterUpload();
  onProgress({ phase: 'done', total, current: total });
}
