// Small version until the category repository lands: products whose category is gone lose the link,
// and each repaired product is queued for the other devices.
import { enqueueUpsert } from '@/account/sync/outbox';
import { getDb } from '@/db/handle';

const ORPHANED = 'category_id IS NOT NULL AND category_id NOT IN (SELECT id FROM categories)';

export async function clearOrphanCategoryLinks(): Promise<void> {
  const db = await getDb();
  const orphans = await db.select<{ id: string }>(`SELECT id FROM products WHERE ${ORPHANED}`);
  if (orphans.length === 0) return;
  await db.execute(`UPDATE products SET category_id = NULL, updated_at = ? WHERE ${ORPHANED}`, [new Date().toISOString()]);
  const placeholders = orphans.map(() => '?').join(', ');
  const repaired = await db.select<Record<string, unknown>>(
    `SELECT * FROM products WHERE id IN (${placeholders})`,
    orphans.map((row) => row.id),
  );
  for (const product of repaired) enqueueUpsert('products', String(product.id), product);
}
