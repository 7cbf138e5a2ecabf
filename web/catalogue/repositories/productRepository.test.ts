import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useAuthStore } from '@/account/session/useAuthStore';
import { runMigrations } from '@/db/migrations/runner';
import type { DbHandle } from '@/db/types';
import { insertBusiness, insertProduct, insertWarehouse, setStockLevel } from '../../../tests/unit/fixtureRows';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import type { ProductInput } from '../types';
import {
  bulkDeactivateProducts,
  bulkUpdateProducts,
  createProduct,
  createProducts,
  createProductVariant,
  duplicateProduct,
  getProduct,
  listProducts,
  listProductVariants,
  productSkuExists,
  updateProduct,
} from './productRepository';
import { emptyOutboxTable, outboxOperations } from '../../../tests/unit/signedInOutbox';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));
vi.mock('@/account/sync/push', () => ({ runPush: async () => true }));

let db: DbHandle;
const B = 'biz-1';

const outbox = () => outboxOperations();

const milk: ProductInput = {
  businessId: B,
  name: 'Молоко 1л',
  sku: 'MLK-0001',
  barcode: '4600123456782',
  unitId: 'unit_pcs',
  purchasePrice: 80,
  salePrice: 120,
  minStock: 10,
  isActive: true,
  tags: ['dairy'],
};

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  db = await getDb();
  await insertBusiness(db, B);
  await emptyOutboxTable();
  useAuthStore.setState({ accessToken: 'token', refreshToken: 'refresh' });
});

describe('product repository', () => {
  it('creates a product and queues the whole row as read back after the commit', async () => {
    const id = await createProduct(milk);
    const [{ local_name_key: nameKey, ...row }] = await db.select('SELECT * FROM products WHERE id = ?', [id]);
    expect(row).toMatchObject({ name: 'Молоко 1л', is_active: 1, tags: '["dairy"]', images: '[]', custom_fields: '{}' });
    expect(nameKey).toEqual(expect.any(String));
    // The name's sort key is this device's own.
    expect((await outbox())).toEqual([expect.objectContaining({ entity: 'products', entityId: id, operation: 'upsert', payload: row })]);
  });

  it('a failure part-way through a batch leaves no row and queues nothing', async () => {
    await db.execute("CREATE TRIGGER refuse BEFORE INSERT ON products WHEN NEW.name = 'boom' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const inputs = Array.from({ length: 60 }, (_, i) => ({ ...milk, sku: `S-${i}`, name: i === 50 ? 'boom' : `P ${i}` }));
    await expect(createProducts(inputs)).rejects.toThrow('refused');
    expect(await db.select('SELECT id FROM products')).toEqual([]);
    expect((await outbox())).toEqual([]);
  });

  it.each([
    [{ name: '   ' }, 'name'],
    [{ salePrice: -1 }, 'salePrice'],
    [{ purchasePrice: Number.NaN }, 'purchasePrice'],
    [{ packageName: 'Коробка', packageShortName: 'кор', packageSize: 1 }, 'packaging'],
    [{ barcode: '4600123456789' }, 'barcode'],
  ])('refuses bad input %j and writes nothing', async (patch, field) => {
    await expect(createProduct({ ...milk, ...patch })).rejects.toMatchObject({ problems: [expect.objectContaining({ field })] });
    expect(await db.select('SELECT id FROM products')).toEqual([]);
  });

  it('lists top-level products with stock over every warehouse, including archived ones, and their variant count', async () => {
    const main = await insertWarehouse(db, B, 'Main');
    const old = await insertWarehouse(db, B, 'Old');
    await db.execute('UPDATE warehouses SET is_active = 0 WHERE id = ?', [old]);
    const bread = await insertProduct(db, B, { name: 'Bread' });
    await insertProduct(db, B, { name: 'Apple' });
    await insertProduct(db, B, { name: 'Bread — small', parentId: bread });
    await setStockLevel(db, bread, main, 3);
    await setStockLevel(db, bread, old, 2);
    const list = await listProducts(B);
    expect(list.map((p) => [p.name, p.totalStock, p.variantCount])).toEqual([
      ['Apple', 0, 0],
      ['Bread', 5, 1],
    ]);
  });

  it.each([
    ['', ['A_1', 'AB1', 'A%1', 'Хлеб ржаной']],
    ['_', ['A_1']],
    ['B_', []],
    ['%1', ['A%1']],
    ['a%', ['A%1']],
    ['4600', ['AB1']],
    ['хлеб', ['Хлеб ржаной']],
    ['РЖАНОЙ', ['Хлеб ржаной']],
  ])('search %j finds the typed text in any case, "%" and "_" as themselves', async (search, names) => {
    await insertProduct(db, B, { name: 'A_1' });
    await insertProduct(db, B, { name: 'AB1', barcode: '4600000000000' });
    await insertProduct(db, B, { name: 'A%1' });
    await insertProduct(db, B, { name: 'Хлеб ржаной' });
    const found = await listProducts(B, { search });
    expect(found.map((p) => p.name).sort()).toEqual([...names].sort());
  });

  it('activeOnly skips archived products; a category filter keeps its own', async () => {
    await createProduct({ ...milk, name: 'Archived', isActive: false });
    await db.execute("INSERT INTO categories (id, business_id, name, created_at, updated_at) VALUES ('c1', ?, 'Dairy', 'x', 'x')", [B]);
    await createProduct({ ...milk, name: 'In dairy', categoryId: 'c1' });
    expect((await listProducts(B, { activeOnly: true })).map((p) => p.name)).toEqual(['In dairy']);
    expect((await listProducts(B, { categoryId: 'c1' })).map((p) => p.name)).toEqual(['In dairy']);
  });

  it('one row with broken JSON is read with empty fields, the others as stored', async () => {
    await createProduct(milk);
    const bad = await insertProduct(db, B, { name: 'Broken' });
    await db.execute("UPDATE products SET tags = '[oops', custom_fields = '{', images = 'x' WHERE id = ?", [bad]);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const list = await listProducts(B);
    expect(list.map((p) => [p.name, p.tags, p.images, { ...p.customFields }])).toEqual([
      ['Молоко 1л', ['dairy'], [], {}],
      ['Broken', [], [], {}],
    ]);
    expect(warn).toHaveBeenCalled();
    warn.mockRestore();
  });

  it('attribute names such as __proto__ are stored as plain keys', async () => {
    const fields = Object.create(null);
    fields.__proto__ = 'x';
    fields.constructor = 'y';
    const id = await createProduct({ ...milk, customFields: fields });
    const product = await getProduct(id);
    expect(Object.keys(product!.customFields).sort()).toEqual(['__proto__', 'constructor']);
    expect(product!.customFields.__proto__).toBe('x');
    expect(Object.getPrototypeOf(product!.customFields)).toBe(null);
  });

  it('creates a variant from its parent and counts it', async () => {
    const parentId = await createProduct({ ...milk, name: 'Хлеб белый', description: 'Нарезной', packageName: 'Коробка', packageShortName: 'кор', packageSize: 12, photoUrl: 'x.png' });
    const parent = (await getProduct(parentId))!;
    const variantId = await createProductVariant(parent, { variantLabel: 'Красный, XL', sku: 'V-1', barcode: null, purchasePrice: 1, salePrice: 2 });
    const [variant] = await listProductVariants(B, parentId);
    expect(variant).toMatchObject({
      id: variantId,
      name: 'Хлеб белый — Красный, XL',
      description: 'Нарезной',
      packageSize: 12,
      photoUrl: null,
      tags: ['dairy'],
      parentId,
      minStock: 0,
      totalStock: 0,
    });
    expect((await getProduct(parentId))!.variantCount).toBe(1);
    expect((await listProducts(B)).map((p) => p.id)).toEqual([parentId]);
  });

  it.each([
    ['MLK-0001', 'MLK-0001-copy'],
    ['', ''],
  ])('duplicating SKU %j gives %j, no barcode, the name with " (копия)"', async (sku, copySku) => {
    const id = await createProduct({ ...milk, sku, isActive: false });
    const copyId = await duplicateProduct(id);
    const copy = (await getProduct(copyId))!;
    expect(copy).toMatchObject({ name: 'Молоко 1л (копия)', sku: copySku, barcode: null, isActive: false, tags: ['dairy'] });
  });

  it('duplicating or updating a missing product fails with "Product not found"', async () => {
    await expect(duplicateProduct('nope')).rejects.toThrow('Product not found');
    await expect(updateProduct('nope', { name: 'X' })).rejects.toThrow('Product not found');
    expect((await outbox())).toEqual([]);
  });

  it('an empty patch writes and queues nothing; a null barcode clears it', async () => {
    const id = await createProduct(milk);
    await emptyOutboxTable();
    const before = await db.select('SELECT updated_at FROM products');
    await updateProduct(id, {});
    expect(await db.select('SELECT updated_at FROM products')).toEqual(before);
    expect((await outbox())).toEqual([]);
    await updateProduct(id, { barcode: null });
    expect((await getProduct(id))!.barcode).toBeNull();
    expect((await outbox())).toHaveLength(1);
  });

  it('bulk operations change every row in one go and queue one upsert each; empty lists do nothing', async () => {
    const ids = [await createProduct(milk), await createProduct({ ...milk, name: 'B' })];
    await emptyOutboxTable();
    await bulkUpdateProducts([], { isActive: false });
    await bulkDeactivateProducts([]);
    expect((await outbox())).toEqual([]);
    await bulkDeactivateProducts(ids);
    expect((await listProducts(B, { activeOnly: true })).length).toBe(0);
    await bulkUpdateProducts(ids, { isActive: true, categoryId: null });
    expect((await listProducts(B, { activeOnly: true })).length).toBe(2);
    expect((await outbox()).map((op) => op.entityId).sort()).toEqual([...ids, ...ids].sort());
  });

  it.each([
    ['   ', false],
    ['MLK-0001', true],
    ['mlk-0001', false],
  ])('productSkuExists(%j) is %s, counting archived products', async (sku, taken) => {
    await createProduct({ ...milk, isActive: false });
    expect(await productSkuExists(B, sku)).toBe(taken);
  });
});
