import type { DbHandle } from '@/db/types';
import { productNameSortKey } from '../rules/productNameSortKey';

// Rows per statement: a 100,000-product catalogue is keyed in 50 reads and 50 updates.
const KEYS_PER_STATEMENT = 2_000;

// Computes the name key of every product without one (written by sync, by another program, or before keys
// existed), a batch of rows per read and per update. Answers how many were keyed. Run it in a transaction.
export async function fillMissingProductNameKeys(db: DbHandle): Promise<number> {
  let keyed = 0;
  for (;;) {
    const rows = await db.select<{ position: number; name: unknown }>(
      `SELECT rowid AS position, name FROM products INDEXED BY idx_products_without_name_key WHERE local_name_key IS NULL LIMIT ${KEYS_PER_STATEMENT}`,
    );
    if (rows.length === 0) return keyed;
    const keys = rows.map((row) => [row.position, productNameSortKey(String(row.name ?? ''))]);
    const { rowsAffected } = await db.execute(
      `UPDATE products SET local_name_key = json_extract(k.value, '$[1]') FROM json_each(?) k WHERE products.rowid = json_extract(k.value, '$[0]')`,
      [JSON.stringify(keys)],
    );
    keyed += rowsAffected;
    // A row the update missed would be read again for ever.
    if (rowsAffected < rows.length || rows.length < KEYS_PER_STATEMENT) return keyed;
  }
}

// Whether any product lacks its key: one look into an index that holds only those.
export async function someProductNameKeyMissing(db: DbHandle): Promise<boolean> {
  const rows = await db.select('SELECT 1 FROM products INDEXED BY idx_products_without_name_key WHERE local_name_key IS NULL LIMIT 1');
  return rows.length > 0;
}
