// Stock levels change only by deltas added in the database, and travel to peers as whole rows read back.
import { compositeEntityId, type HeldSyncOperations, type ReadBackUpserts } from '@/account/sync';
import { QTY_PLACES, roundQuantity } from '@/app/money';
import type { DbHandle } from '@/db/handle';
import { multiRowStatements } from '@/db/sqlChunks';
import type { BatchStatement } from '@/db/types';

export interface LevelKey {
  productId: string;
  warehouseId: string;
}

export interface LevelDelta extends LevelKey {
  delta: number;
}

export interface StockLevelRow extends LevelKey {
  qty: number;
  updatedAt: string;
}

const levelKey = ({ productId, warehouseId }: LevelKey) => `${productId}\u0000${warehouseId}`;

// Deltas of the same level are summed first, so each level takes one row of one statement.
export function mergeDeltas(deltas: readonly LevelDelta[]): LevelDelta[] {
  const merged = new Map<string, LevelDelta>();
  for (const delta of deltas) {
    const key = levelKey(delta);
    const known = merged.get(key);
    if (known) known.delta += delta.delta;
    else merged.set(key, { ...delta });
  }
  return [...merged.values()];
}

// A missing level is created holding the delta itself, so an issue from an empty warehouse goes negative. Levels
// are kept in whole thousandths, so binary remainders never pile up (0.3 - 0.35 stays -0.05).
export function stockLevelChanges(deltas: readonly LevelDelta[], time: string): BatchStatement[] {
  return multiRowStatements(
    'INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at)',
    mergeDeltas(deltas).map((d) => [d.productId, d.warehouseId, roundQuantity(d.delta), time]),
    `ON CONFLICT(product_id, warehouse_id) DO UPDATE SET qty = ROUND(qty + excluded.qty, ${QTY_PLACES}) + 0.0, updated_at = excluded.updated_at`,
  );
}

// The levels of the given keys that exist, in the order of the keys, each once. The keys travel as one JSON
// value, so any number of them takes one statement.
export async function readStockLevels(tx: DbHandle, keys: readonly LevelKey[]): Promise<StockLevelRow[]> {
  const unique = [...new Map(keys.map((key) => [levelKey(key), key])).values()];
  if (unique.length === 0) return [];
  const rows = await tx.select<StockLevelRow>(
    "SELECT product_id AS productId, warehouse_id AS warehouseId, qty, updated_at AS updatedAt FROM stock_levels WHERE (product_id, warehouse_id) IN (SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]') FROM json_each(?))",
    [JSON.stringify(unique.map((key) => [key.productId, key.warehouseId]))],
  );
  const found = new Map(rows.map((row) => [levelKey(row), row]));
  return unique.flatMap((key) => found.get(levelKey(key)) ?? []);
}

export function stockLevelSyncId({ productId, warehouseId }: LevelKey): string {
  return compositeEntityId(productId, warehouseId);
}

const levelPayload = (row: StockLevelRow) => ({
  productId: row.productId,
  warehouseId: row.warehouseId,
  qty: row.qty,
  updatedAt: row.updatedAt,
});

// Holds the upsert of each level as read back inside the transaction that changed it.
export async function holdStockLevelUpserts(tx: DbHandle, held: HeldSyncOperations, keys: readonly LevelKey[]): Promise<void> {
  for (const row of await readStockLevels(tx, keys)) held.upsert('stock_levels', stockLevelSyncId(row), levelPayload(row));
}

// The same upserts for a write sent as one batch: each level read back inside it, in the payload's shape.
export function stockLevelReadBack(keys: readonly LevelKey[]): ReadBackUpserts {
  const unique = [...new Map(keys.map((key) => [levelKey(key), key])).values()];
  return {
    entity: 'stock_levels',
    rows: unique.map((key) => ({ entityId: stockLevelSyncId(key), key: [key.productId, key.warehouseId] })),
    sql: `SELECT json_extract(k.value, '$[0]') AS op_id, json_extract(k.value, '$[1]') AS entity_id,
            json_object('productId', l.product_id, 'warehouseId', l.warehouse_id, 'qty', l.qty, 'updatedAt', l.updated_at) AS payload
          FROM json_each(?) k JOIN stock_levels l ON l.product_id = json_extract(k.value, '$[2]') AND l.warehouse_id = json_extract(k.value, '$[3]')
          ORDER BY k.key`,
  };
}
