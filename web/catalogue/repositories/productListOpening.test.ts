import { beforeEach, describe, expect, it, vi } from 'vitest';
import { runMigrations } from '@/db/migrations/runner';
import type { DbHandle } from '@/db/types';
import { insertBusiness, insertProduct, insertWarehouse, setStockLevel } from '../../../tests/unit/fixtureRows';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { countProductsByQuickFilter, listFirstProductsByName, listProducts } from './productRepository';
import { filterAndSortProducts, openingOrder, QUICK_FILTERS, type SortDirection } from '../rules/productListFilters';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const B = 'biz-1';
let db: DbHandle;

// Names whose Russian collation differs from SQLite's byte order: case (also inside a name, Latin and Cyrillic),
// Cyrillic before Latin, "ё" beside "е", space and punctuation before digits, names the collation counts equal
// (a soft hyphen and a zero-width space are ignored) in an order that is not their byte order; ids out of
// insertion order.
const NAMES = [
  'apple', 'Banana', 'яблоко', 'Ёж', 'ель', 'Жук', '_x', '10', '9', 'Product 10', 'product 5', 'ZED', 'зед', 'Same', 'same', 'Same',
  'Ель', 'mi\u200Blk', 'milk', 'mi\u00ADlk', 'Ёлка', 'елка', 'ЁЛКА', 'ёлка', 'Яр', 'яр', 'яR', 'Яr', 'a-b', 'a b', 'a.b', 'a_b', 'ab',
  'A~', 'a$', '(x)', 'Zz', 'zZ', 'Молоко 3,2%', 'молоко 3.2%', 'Молоко', 'Milk-2', 'milk 2',
];

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  db = await getDb();
  await insertBusiness(db, B);
  await insertBusiness(db, 'biz-2');
  const main = await insertWarehouse(db, B, 'Main');
  for (const [i, name] of NAMES.entries()) {
    await insertProduct(db, B, { id: `p-${(i * 7) % NAMES.length}-${i}`, name, sku: `S${i}`, active: i % 3 !== 1, minStock: i % 4 });
    await setStockLevel(db, `p-${(i * 7) % NAMES.length}-${i}`, main, i % 5);
  }
  await insertProduct(db, B, { id: 'variant', name: 'aaa variant', parentId: 'p-0-0' });
  await insertProduct(db, B, { id: 'variant-archived', name: 'Ёж variant', parentId: 'p-0-0', active: false });
  await insertProduct(db, 'biz-2', { id: 'foreign', name: 'apple' });
  // Every fifth product without a category.
  await db.execute("INSERT INTO categories (id, business_id, name, created_at, updated_at) VALUES ('c1', ?, 'C', 't', 't')", [B]);
  await db.execute("UPDATE products SET category_id = 'c1' WHERE business_id = ? AND rowid % 5 <> 0", [B]);
});

describe('the quick filters\' counts', () => {
  it.each([{}, { search: 'milk' }, { search: 'ЁЛ' }, { categoryId: 'c1' }, { search: 'a', categoryId: 'c1' }])(
    'over %o: what each filter shows of the whole list, in one statement',
    async (options) => {
      const whole = await listProducts(B, options);
      const expected = Object.fromEntries(QUICK_FILTERS.map((filter) => [filter, filterAndSortProducts(whole, filter, { from: '', to: '' }, 'name', 'asc').length]));
      expect(await countProductsByQuickFilter(B, options)).toEqual(expected);
    },
  );
});

describe('the whole list', () => {
  it.each([{}, { search: 'a' }, { categoryId: 'c1' }])("over %o comes in the order Intl.Collator('ru') gives its names", async (options) => {
    const names = (await listProducts(B, options)).map((product) => product.name);
    expect(names.length).toBeGreaterThan(3);
    const collator = new Intl.Collator('ru');
    expect(names.slice(1).filter((name, i) => collator.compare(names[i], name) > 0)).toEqual([]);
    expect(names).toEqual([...names].sort(collator.compare));
  });
});

describe('the opening rows of the products list', () => {
  const filters = ['all', 'active', 'archive', 'a stored filter that is none of the five'];
  const directions: SortDirection[] = ['asc', 'desc', 'sideways' as SortDirection];
  const cases = filters.flatMap((filter) => directions.flatMap((direction) => [3, 17, 100].map((limit) => [filter, direction, limit] as const)));

  it.each(cases)('filter %s, %s by name, %i rows: the first rows of the whole list as the screen filters and sorts it', async (filter, direction, limit) => {
    const order = openingOrder(filter, 'name', direction);
    expect(order).not.toBeNull();
    const whole = filterAndSortProducts(await listProducts(B), filter, { from: '', to: '' }, 'name', direction);
    expect(whole.length).toBeGreaterThan(3);
    expect(await listFirstProductsByName(B, { ...order!, limit })).toEqual(whole.slice(0, limit));
  });

  it.each([
    ['low_stock', 'name'],
    ['no_category', 'name'],
    ['active', 'stock'],
    ['active', 'price'],
    ['active', 'margin'],
    ['active', 'created'],
    ['active', 'a stored sort field that is none of the five'],
  ])('filter %s sorted by %s waits for the whole list', (filter, sortBy) => {
    expect(openingOrder(filter, sortBy, 'asc')).toBeNull();
  });
});
