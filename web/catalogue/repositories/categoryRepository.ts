import { runInWriteScope } from '@/account/sync/writeScope';
import { getDb } from '@/db/handle';
import type { DbHandle } from '@/db/types';
import { readProductRows } from './productRows';

export interface Category {
  id: string;
  businessId: string;
  name: string;
  parentId: string | null;
  createdAt: string;
  updatedAt: string;
}

interface CategoryRow {
  id: string;
  business_id: string;
  name: string;
  parent_id: string | null;
  created_at: string;
  updated_at: string;
}

function toCategory(row: CategoryRow): Category {
  return {
    id: row.id,
    businessId: row.business_id,
    name: row.name,
    parentId: row.parent_id,
    createdAt: row.created_at,
    updatedAt: row.updated_at,
  };
}

export async function listCategories(businessId: string): Promise<Category[]> {
  const db = await getDb();
  const rows = await db.select<CategoryRow>('SELECT * FROM categories WHERE business_id = ? ORDER BY name', [businessId]);
  return rows.map(toCategory);
}

export async function createCategory(businessId: string, name: string, parentId: string | null = null): Promise<Category> {
  const now = new Date().toISOString();
  const row: CategoryRow = { id: crypto.randomUUID(), business_id: businessId, name, parent_id: parentId, created_at: now, updated_at: now };
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute(
      'INSERT INTO categories (id, business_id, name, parent_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?)',
      [row.id, row.business_id, row.name, row.parent_id, row.created_at, row.updated_at],
    );
    held.upsert('categories', row.id, { ...row });
  });
  return toCategory(row);
}

export async function renameCategory(id: string, name: string): Promise<Category | null> {
  const row = await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute('UPDATE categories SET name = ?, updated_at = ? WHERE id = ?', [name, new Date().toISOString(), id]);
    const [stored] = await tx.select<CategoryRow>('SELECT * FROM categories WHERE id = ?', [id]);
    if (stored) held.upsert('categories', stored.id, { ...stored });
    return stored;
  });
  return row ? toCategory(row) : null;
}

export interface CategoryDeletion {
  reparentedIds: string[];
  newParentId: string | null;
}

// Children move up to the deleted category's parent (grandchildren stay where they are) and its products
// lose the link, all in one transaction with their queued rows.
export async function deleteCategory(id: string): Promise<CategoryDeletion> {
  return runInWriteScope(undefined, async ({ tx, held }) => {
    const [own] = await tx.select<{ parent_id: string | null }>('SELECT parent_id FROM categories WHERE id = ?', [id]);
    const parentId = own?.parent_id ?? null;
    const now = new Date().toISOString();
    const childIds = await tx.select<{ id: string }>('SELECT id FROM categories WHERE parent_id = ?', [id]);
    if (childIds.length > 0) {
      await tx.execute('UPDATE categories SET parent_id = ?, updated_at = ? WHERE parent_id = ?', [parentId, now, id]);
    }
    const moved = await selectByIds<CategoryRow>(tx, 'categories', childIds.map((c) => c.id));
    const linked = await tx.select<{ id: string }>('SELECT id FROM products WHERE category_id = ?', [id]);
    if (linked.length > 0) {
      await tx.execute('UPDATE products SET category_id = NULL, updated_at = ? WHERE category_id = ?', [now, id]);
    }
    const cleared = await readProductRows(tx, linked.map((p) => p.id));
    await tx.execute('DELETE FROM categories WHERE id = ?', [id]);
    for (const child of moved) held.upsert('categories', child.id, { ...child });
    for (const product of cleared) held.upsert('products', String(product.id), product);
    held.delete('categories', id);
    return { reparentedIds: moved.map((c) => c.id), newParentId: parentId };
  });
}

async function selectByIds<T>(tx: DbHandle, table: string, ids: string[]): Promise<T[]> {
  if (ids.length === 0) return [];
  return tx.select<T>(`SELECT * FROM ${table} WHERE id IN (${ids.map(() => '?').join(', ')})`, ids);
}

// The category ids products point at that name no category. The ids are walked along the products' category
// index, one step per distinct id, so a catalogue without dangling links costs a few index probes, not a read of
// every product.
const ORPHANED_CATEGORIES = `WITH RECURSIVE linked(id) AS (
  SELECT MIN(category_id) FROM products
  UNION ALL
  SELECT (SELECT MIN(category_id) FROM products WHERE category_id > linked.id) FROM linked WHERE linked.id IS NOT NULL
),
orphaned(id) AS (SELECT id FROM linked WHERE id IS NOT NULL AND id NOT IN (SELECT id FROM categories))`;
const ORPHANED = 'category_id IN (SELECT id FROM orphaned)';

// Start-up repair for products whose category was deleted on another device or by a restore. Every
// business's rows are repaired; only the current business's go to the outbox, the others are not its to send.
// A plain read looks first: the transaction, which holds back every statement issued after it, starts only when
// there is something to repair.
export async function clearOrphanCategoryLinks(businessId: string): Promise<void> {
  const db = await getDb();
  if ((await db.select(`${ORPHANED_CATEGORIES} SELECT 1 FROM orphaned LIMIT 1`)).length === 0) return;
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const orphans = await tx.select<{ id: string }>(`${ORPHANED_CATEGORIES} SELECT id FROM products WHERE ${ORPHANED}`);
    if (orphans.length === 0) return;
    await tx.execute(`${ORPHANED_CATEGORIES} UPDATE products SET category_id = NULL, updated_at = ? WHERE ${ORPHANED}`, [new Date().toISOString()]);
    for (const product of await readProductRows(tx, orphans.map((row) => row.id))) {
      if (product.business_id === businessId) held.upsert('products', String(product.id), product);
    }
  });
}
