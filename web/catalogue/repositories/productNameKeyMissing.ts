import type { DbHandle } from '@/db/types';

// The products without a name key, through an index that holds only those.
export const MISSING = 'FROM products INDEXED BY idx_products_without_name_key WHERE local_name_key IS NULL';

// Whether any product lacks its key: one look into that index.
export async function someProductNameKeyMissing(db: DbHandle): Promise<boolean> {
  const rows = await db.select(`SELECT 1 ${MISSING} LIMIT 1`);
  return rows.length > 0;
}
