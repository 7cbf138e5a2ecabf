import { beforeEach, describe, expect, it, vi } from 'vitest';
import { textSearch } from '@/db/likePatterns';
import { runMigrations } from '@/db/migrations/runner';
import type { DbHandle } from '@/db/types';
import { insertBusiness, insertProduct, insertWarehouse, setStockLevel } from '../../../tests/unit/fixtureRows';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { type ListProductsOptions } from '../types';
import { toProduct } from './productRows';
import { fillMissingProductNameKeys } from './productNameKeys';
import { listProducts } from './productRepository';
import type { ProductRow } from './productRows';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const B = 'biz-1';
let db: DbHandle;

// The list as one statement with a stock sum and a variant count looked up per product.
async function perProductLookups(options: ListProductsOptions): Promise<ReturnType<typeof toProduct>[]> {
  const conditions = ['p.business_id = ?'];
  const values: string[] = [B];
  if (!options.includeVariants) conditions.push('p.parent_id IS NULL');
  if (options.activeOnly) conditions.push('p.is_active = 1');
  if (options.search) {
    const match = textSearch(['p.name', 'p.sku', 'p.barcode'], options.search);
    conditions.push(match.sql);
    values.push(...match.values);
  }
  if (options.categoryId) {
    conditions.push('p.category_id = ?');
    values.push(options.categoryId);
  }
  const rows = await db.select<ProductRow>(
    `SELECT p.*, COALESCE((SELECT SUM(sl.qty) FROM stock_levels sl WHERE sl.product_id = p.id), 0) AS total_stock,
     (SELECT COUNT(*) FROM products v WHERE v.parent_id = p.id) AS variant_count
     FROM products p WHERE ${conditions.join(' AND ')} ORDER BY p.local_name_key, p.name, p.rowid`,
    values,
  );
  return rows.map(toProduct);
}

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  db = await getDb();
  await insertBusiness(db, B);
  await insertBusiness(db, 'biz-2');
  await db.execute("INSERT INTO categories (id, business_id, name, created_at, updated_at) VALUES ('c1', ?, 'Dairy', 'x', 'x')", [B]);
  const [main, second, closed] = [await insertWarehouse(db, B, 'Main'), await insertWarehouse(db, B, 'Second'), await insertWarehouse(db, B, 'Old')];
  await db.execute('UPDATE warehouses SET is_active = 0 WHERE id = ?', [closed]);
  // Ids out of name and insertion order, three products named alike, one archived, one without stock.
  const ties = ['z-tie', 'a-tie', 'm-tie'];
  for (const id of ties) await insertProduct(db, B, { id, name: 'Same name', sku: id });
  await insertProduct(db, B, { id: 'no-stock', name: 'Apple' });
  await insertProduct(db, B, { id: 'archived', name: 'Butter', active: false });
  await insertProduct(db, B, { id: 'milk', name: 'Молоко', barcode: '4600000000017' });
  await db.execute("UPDATE products SET category_id = 'c1' WHERE id IN ('milk', 'a-tie')");
  await insertProduct(db, B, { id: 'milk-red', name: 'Молоко — red', parentId: 'milk' });
  await insertProduct(db, B, { id: 'milk-old', name: 'Молоко — old', parentId: 'milk', active: false });
  await insertProduct(db, 'biz-2', { id: 'foreign', name: 'Same name' });
  // Fractions whose sum depends on the order they are added in.
  await setStockLevel(db, 'milk', main, 0.1);
  await setStockLevel(db, 'milk', second, 0.2);
  await setStockLevel(db, 'milk', closed, 0.3);
  await setStockLevel(db, 'z-tie', second, 1e16);
  await setStockLevel(db, 'z-tie', main, 1);
  await setStockLevel(db, 'z-tie', closed, -1e16);
  await setStockLevel(db, 'archived', main, -2);
  await setStockLevel(db, 'milk-red', main, 4);
  await setStockLevel(db, 'foreign', main, 9);
  // As start-up does for rows written by another program.
  await fillMissingProductNameKeys(db);
});

describe('listProducts', () => {
  it.each<[string, ListProductsOptions]>([
    ['the whole catalogue', {}],
    ['active products only', { activeOnly: true }],
    ['variants too', { includeVariants: true }],
    ['variants too, active only', { includeVariants: true, activeOnly: true }],
    ['a search', { search: 'a' }],
    ['a Cyrillic search in lower case', { search: 'молоко' }],
    ['a category', { categoryId: 'c1' }],
  ])('%s: the same rows, totals and order as looking up each product', async (_case, options) => {
    const expected = await perProductLookups(options);
    expect(expected.length).toBeGreaterThan(0);
    expect(await listProducts(B, options)).toEqual(expected);
  });

  it('orders by name as Russian does (Cyrillic first), products of the same name as they were added; no stock rows is 0, a negative level counts', async () => {
    const list = await listProducts(B);
    expect(list.map((p) => [p.id, p.variantCount])).toEqual([
      ['milk', 2],
      ['no-stock', 0],
      ['archived', 0],
      ['z-tie', 0],
      ['a-tie', 0],
      ['m-tie', 0],
    ]);
    expect(list.slice(1, 3).map((p) => p.totalStock)).toEqual([0, -2]);
    expect(list[0].totalStock).toBeCloseTo(0.6, 12);
  });
});
