// Stock levels change only by deltas added in the database, and travel to peers as whole rows read back.
import { compositeEntityId, type HeldSyncOperations } from '@/account/sync';
import type { DbHandle } from '@/db/handle';
import { placeholders, rowChunks } from '@/db/sqlChunks';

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

// A missing level is created holding the delta itself, so an issue from an empty warehouse goes negative.
export async function addToStockLevels(tx: DbHandle, deltas: readonly LevelDelta[], time: string): Promise<void> {
  for (const chunk of rowChunks(mergeDeltas(deltas), 4)) {
    await tx.execute(
      `INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES ${placeholders(chunk.length, 4)} ON CONFLICT(product_id, warehouse_id) DO UPDATE SET qty = qty + excluded.qty, updated_at = excluded.updated_at`,
      chunk.flatMap((d) => [d.productId, d.warehouseId, d.delta, time]),
    );
  }
}

// The levels of the given keys that exist, in the order of the keys, each once.
export async function readStockLevels(tx: DbHandle, keys: readonly LevelKey[]): Promise<StockLevelRow[]> {
  const unique = [...new Map(keys.map((key) => [levelKey(key), key])).values()];
  const found = new Map<string, StockLevelRow>();
  for (const chunk of rowChunks(unique, 2)) {
    const rows = await tx.select<StockLevelRow>(
      `SELECT product_id AS productId, warehouse_id AS warehouseId, qty, updated_at AS updatedAt FROM stock_levels WHERE (product_id, warehouse_id) IN (VALUES ${placeholders(chunk.length, 2)})`,
      chunk.flatMap((key) => [key.productId, key.warehouseId]),
    );
    for (const row of rows) found.set(levelKey(row), row);
  }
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
