import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useAuthStore } from '@/account/session/useAuthStore';
import { runMigrations } from '@/db/migrations/runner';
import type { DbHandle } from '@/db/types';
import { insertBusiness, insertProduct } from '../../../tests/unit/fixtureRows';
import { getDb, resetTestDb, roundTripsOf } from '../../../tests/unit/testDb';
import { clearOrphanCategoryLinks, createCategory, deleteCategory, listCategories, renameCategory } from './categoryRepository';
import { buildCategoryTree } from '../rules/categoryTree';
import { emptyOutboxTable, outboxOperations } from '../../../tests/unit/signedInOutbox';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));
vi.mock('@/account/sync/push', () => ({ runPush: async () => true }));

let db: DbHandle;
const B = 'biz-1';
const outbox = () => outboxOperations();
const clearOutbox = () => emptyOutboxTable();

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  db = await getDb();
  await insertBusiness(db, B);
  useAuthStore.setState({ accessToken: 'token', refreshToken: 'refresh' });
  await clearOutbox();
});

describe('category repository', () => {
  it('deleting a category moves its children to its parent, clears its products and queues in order', async () => {
    const top = await createCategory(B, 'Food');
    const mid = await createCategory(B, 'Dairy', top.id);
    const a = await createCategory(B, 'Milk', mid.id);
    const b = await createCategory(B, 'Cheese', mid.id);
    const grand = await createCategory(B, 'Brie', b.id);
    const p1 = await insertProduct(db, B, { name: 'p1' });
    const p2 = await insertProduct(db, B, { name: 'p2' });
    await db.execute('UPDATE products SET category_id = ?', [mid.id]);
    await clearOutbox();

    const result = await deleteCategory(mid.id);

    expect(result.newParentId).toBe(top.id);
    expect([...result.reparentedIds].sort()).toEqual([a.id, b.id].sort());
    const byId = new Map((await listCategories(B)).map((c) => [c.id, c.parentId]));
    expect(Object.fromEntries(byId)).toEqual({ [top.id]: null, [a.id]: top.id, [b.id]: top.id, [grand.id]: b.id });
    expect(await db.select('SELECT category_id FROM products')).toEqual([{ category_id: null }, { category_id: null }]);
    expect((await outbox()).map((op) => [op.entity, op.operation, op.entityId])).toEqual([
      ['categories', 'upsert', expect.any(String)],
      ['categories', 'upsert', expect.any(String)],
      ['products', 'upsert', expect.any(String)],
      ['products', 'upsert', expect.any(String)],
      ['categories', 'delete', mid.id],
    ]);
    expect((await outbox()).filter((op) => op.entity === 'products').map((op) => op.entityId).sort()).toEqual([p1, p2].sort());
  });

  it('deleting a root makes its children roots; deleting a missing one still queues its delete', async () => {
    const root = await createCategory(B, 'Root');
    const child = await createCategory(B, 'Child', root.id);
    expect(await deleteCategory(root.id)).toEqual({ reparentedIds: [child.id], newParentId: null });
    await clearOutbox();
    expect(await deleteCategory('gone')).toEqual({ reparentedIds: [], newParentId: null });
    expect((await outbox()).map((op) => [op.operation, op.entityId])).toEqual([['delete', 'gone']]);
  });

  it('renaming a missing category answers null and queues nothing', async () => {
    expect(await renameCategory('gone', 'X')).toBeNull();
    expect((await outbox())).toEqual([]);
  });

  it('the start-up repair clears dangling links everywhere but queues only the current business', async () => {
    await insertBusiness(db, 'biz-2', 'Other');
    await clearOrphanCategoryLinks(B);
    expect((await outbox())).toEqual([]);
    const mine = await insertProduct(db, B, { name: 'mine' });
    await insertProduct(db, 'biz-2', { name: 'theirs' });
    await db.transaction(async (tx) => tx.execute("UPDATE products SET category_id = 'deleted-elsewhere'"), { foreignKeys: false });
    await clearOrphanCategoryLinks(B);
    expect(await db.select('SELECT category_id FROM products')).toEqual([{ category_id: null }, { category_id: null }]);
    expect((await outbox()).map((op) => op.entityId)).toEqual([mine]);
  });

  it('the start-up repair clears exactly the links to missing categories, of every business and of variants too', async () => {
    await insertBusiness(db, 'biz-2', 'Other');
    const kept = await createCategory(B, 'Kept');
    const keptElsewhere = await createCategory('biz-2', 'Kept there');
    // [business, category, cleared]; ids sort around the kept ones, so the walk over the index passes both kinds
    const links: [string, string | null, boolean][] = [
      [B, kept.id, false],
      [B, '0-gone', true],
      [B, 'zz-gone', true],
      [B, 'zz-gone', true],
      [B, null, false],
      ['biz-2', '0-gone', true],
      ['biz-2', keptElsewhere.id, false],
    ];
    const ids: string[] = [];
    for (const [business, category] of links) {
      const id = await insertProduct(db, business, { name: `p${ids.length}`, parentId: ids[0] });
      await db.transaction(async (tx) => tx.execute('UPDATE products SET category_id = ? WHERE id = ?', [category, id]), { foreignKeys: false });
      ids.push(id);
    }
    const before = await db.select<{ id: string; updated_at: string }>('SELECT id, updated_at FROM products ORDER BY rowid');
    await clearOutbox();

    await clearOrphanCategoryLinks(B);

    const after = await db.select<{ id: string; category_id: string | null; updated_at: string }>('SELECT id, category_id, updated_at FROM products ORDER BY rowid');
    expect(after.map((row) => row.category_id)).toEqual(links.map(([, category, cleared]) => (cleared ? null : category)));
    expect(after.filter((row, i) => row.updated_at !== before[i].updated_at).map((row) => row.id)).toEqual(ids.filter((_, i) => links[i][2]));
    expect((await outbox()).map((op) => op.entityId).sort()).toEqual(ids.filter((_, i) => links[i][2] && links[i][0] === B).sort());
    await clearOutbox();
    // Nothing left to repair: one read, no transaction.
    expect(await roundTripsOf(() => clearOrphanCategoryLinks(B))).toBe(1);
    expect((await outbox())).toEqual([]);
  });

  it('the tree leaves out a category whose parent is missing and keeps list order', () => {
    const at = (id: string, parentId: string | null) => ({ id, businessId: B, name: id, parentId, createdAt: '', updatedAt: '' });
    const tree = buildCategoryTree([at('a', null), at('b', 'a'), at('c', 'a'), at('d', 'missing'), at('e', 'd')]);
    expect(tree.map((n) => [n.id, n.children.map((c) => c.id)])).toEqual([['a', ['b', 'c']]]);
  });
});
