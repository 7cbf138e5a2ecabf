import { PRODUCT_NAME_KEY_INDEXES } from '@/db/migrations/catalogue';
import { splitStatements } from '@/db/migrations/runner';
import type { DbHandle } from '@/db/types';
import { productNameSortKey } from '../rules/productNameSortKey';
import { MISSING } from './productNameKeyMissing';

// Rows per read: a 100,000-product catalogue is keyed in 50 reads, each followed by one update.
const KEYS_PER_READ = 2_000;
// From this many rows without a key on, the key indexes are dropped while they are keyed and built again after:
// keeping them costs about five times the keying itself.
const REINDEXED_FROM = 5_000;

// The keys go as one JSON object of rowid -> key: plain text values, nothing to parse per row.
const UPDATE_KEYS = 'UPDATE products SET local_name_key = k.value FROM json_each(?) k WHERE products.rowid = CAST(k.key AS INTEGER)';

// Keys one batch in one statement; answers how many rows were keyed.
async function keyRows(db: DbHandle, rows: readonly { position: number; name: unknown }[]): Promise<number> {
  const keys: Record<string, string> = {};
  for (const row of rows) keys[row.position] = productNameSortKey(String(row.name ?? ''));
  const { rowsAffected } = await db.execute(UPDATE_KEYS, [JSON.stringify(keys)]);
  return rowsAffected;
}

async function keyFew(db: DbHandle): Promise<number> {
  let keyed = 0;
  for (;;) {
    const rows = await db.select<{ position: number; name: unknown }>(`SELECT rowid AS position, name ${MISSING} LIMIT ${KEYS_PER_READ}`);
    const updated = rows.length === 0 ? 0 : await keyRows(db, rows);
    keyed += updated;
    // A row the updates missed would be read again for ever.
    if (updated < rows.length || rows.length < KEYS_PER_READ) return keyed;
  }
}

// Walks the table in rowid order, without the key indexes. The walk starts below any rowid as a finite number:
// the shell's bridge sends values as JSON, where -Infinity becomes null and `rowid > NULL` matches no row.
async function keyMany(db: DbHandle): Promise<number> {
  for (const index of ['idx_products_business_name_key', 'idx_products_without_name_key']) await db.execute(`DROP INDEX ${index}`);
  let keyed = 0;
  let after = Number.MIN_SAFE_INTEGER;
  for (;;) {
    const rows = await db.select<{ position: number; name: unknown }>(
      `SELECT rowid AS position, name FROM products WHERE rowid > ? AND local_name_key IS NULL ORDER BY rowid LIMIT ${KEYS_PER_READ}`,
      [after],
    );
    if (rows.length > 0) keyed += await keyRows(db, rows);
    if (rows.length < KEYS_PER_READ) break;
    after = rows[rows.length - 1].position;
  }
  for (const statement of splitStatements(PRODUCT_NAME_KEY_INDEXES)) await db.execute(statement);
  return keyed;
}

// Computes the name key of every product without one (written by sync, by another program, or before keys
// existed), a batch of rows per read and per update, in one transaction (a savepoint in the caller's) that
// starts only when a key is missing. Answers how many were keyed.
export async function fillMissingProductNameKeys(db: DbHandle): Promise<number> {
  const [{ missing }] = await db.select<{ missing: number }>(`SELECT COUNT(*) AS missing ${MISSING}`);
  if (missing === 0) return 0;
  return db.transaction((tx) => (missing >= REINDEXED_FROM ? keyMany(tx) : keyFew(tx)));
}
