import type { DbHandle } from '@/db/types';
import { COMPOSITE_KEYS, compositeEntityId, keyColumnsOf, splitCompositeId } from '../compositeId';
import type { NewSyncOperation } from '../syncState';
import { nowIso } from '../opId';
import { rowToSyncPayload } from './rowToSyncPayload';

export interface LocalRow {
  entity: string;
  entityId: string;
  payload: Record<string, unknown>;
}

export const STOCK_LEVELS_OF_BUSINESS =
  'SELECT sl.product_id, sl.warehouse_id, sl.qty, sl.updated_at FROM stock_levels sl JOIN products p ON p.id = sl.product_id WHERE p.business_id = ?';

export function toLocalRows(entity: string, rows: Record<string, unknown>[]): LocalRow[] {
  return rows.map((row) => ({ entity, entityId: String(row.id), payload: rowToSyncPayload(row) }));
}

export async function stockLevelRows(db: DbHandle, businessId: string): Promise<LocalRow[]> {
  const rows = await db.select<Record<string, unknown>>(STOCK_LEVELS_OF_BUSINESS, [businessId]);
  return rows.map((row) => {
    const entityId = compositeEntityId(String(row.product_id), String(row.warehouse_id));
    return { entity: 'stock_levels', entityId, payload: { ...rowToSyncPayload(row), _compositeId: entityId } };
  });
}

// The rows of one table with these sync ids, as the re-upload queues them.
export async function localRowsByIds(db: DbHandle, entity: string, ids: readonly string[]): Promise<LocalRow[]> {
  if (ids.length === 0) return [];
  const keys = keyColumnsOf(entity);
  const composite = Boolean(COMPOSITE_KEYS[entity]);
  const parts = JSON.stringify(ids.map((id) => (composite ? splitCompositeId(id) : [id])));
  const picked = keys.map((_, i) => `json_extract(value, '$[${i}]')`).join(', ');
  const rows = await db.select<Record<string, unknown>>(
    `SELECT * FROM ${entity} WHERE (${keys.join(', ')}) IN (SELECT ${picked} FROM json_each(?))`,
    [parts],
  );
  return rows.map((row) => {
    if (!composite) return { entity, entityId: String(row.id), payload: rowToSyncPayload(row) };
    const entityId = compositeEntityId(keys.map((key) => String(row[key])));
    return { entity, entityId, payload: { ...rowToSyncPayload(row), _compositeId: entityId } };
  });
}

// A failing query contributes nothing.
export async function selectOrNothing(db: DbHandle, sql: string, values: string[]): Promise<Record<string, unknown>[]> {
  try {
    return await db.select<Record<string, unknown>>(sql, values);
  } catch (error) {
    console.warn('[sync] reading local rows failed:', error);
    return [];
  }
}

export function asUpserts(rows: readonly LocalRow[], opId?: () => string): NewSyncOperation[] {
  const clientTs = nowIso();
  return rows.map((row) => ({ ...row, operation: 'upsert', clientTs, ...(opId ? { opId: opId() } : {}) }));
}
