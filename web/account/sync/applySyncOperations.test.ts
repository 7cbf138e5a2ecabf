import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb, resetTestDb, roundTripsOf } from '../../../tests/unit/testDb';
import { runMigrations } from '@/db/migrations/runner';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { applySyncOperations } from './applySyncOperations';
import { compositeEntityId } from './compositeId';
import type { SyncOperation } from './types';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const T = '2026-01-01T00:00:00.000Z';
let seq = 0;
const upsert = (entity: string, entityId: string, payload: Record<string, unknown>): SyncOperation => ({
  opId: `op${++seq}`,
  entity,
  entityId,
  operation: 'upsert',
  payload,
  clientTs: T,
});
const remove = (entity: string, entityId: string): SyncOperation => ({
  opId: `op${++seq}`,
  entity,
  entityId,
  operation: 'delete',
  payload: { id: entityId },
  clientTs: T,
});
const product = (id: string, extra: Record<string, unknown> = {}) =>
  upsert('products', id, { id, businessId: 'b1', name: `Product ${id}`, createdAt: T, updatedAt: T, ...extra });

async function rows(sql: string, values: (string | number)[] = []) {
  return (await getDb()).select(sql, values);
}

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  await (await getDb()).execute(
    "INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)",
    [T, T],
  );
  await (await getDb()).execute(
    "INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w1', 'b1', 'Main', ?, ?)",
    [T, T],
  );
  useBusinessStore.setState({
    business: { id: 'b1', name: 'Shop', type: 'retail', currency: 'KZT', timezone: 'Asia/Almaty', address: null, createdAt: T, updatedAt: T },
  });
  useModulesStore.setState({ enabledByBusiness: { b1: ['pos'] as never } });
});

describe('applySyncOperations', () => {
  it('updates an existing row with only the carried columns and keeps the rest', async () => {
    await applySyncOperations([product('p1', { sku: 'SKU-1', salePrice: 10, barcode: '123' })]);
    await applySyncOperations([upsert('products', 'p1', { id: 'p1', salePrice: 12, updatedAt: 'later' })]);
    expect(await rows('SELECT name, sku, sale_price, barcode, updated_at FROM products')).toEqual([
      { name: 'Product p1', sku: 'SKU-1', sale_price: 12, barcode: '123', updated_at: 'later' },
    ]);
  });

  it('skips a partial row that is absent locally and applies the next operation', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    await applySyncOperations([upsert('pos_receipts', 'r1', { id: 'r1', stock_operation_id: 's1' }), product('p2')]);
    expect(await rows('SELECT id FROM pos_receipts')).toEqual([]);
    expect(await rows('SELECT id FROM products')).toEqual([{ id: 'p2' }]);
    expect(warn).toHaveBeenCalledWith(
      '[SyncApplicator] Failed to apply upsert on pos_receipts/r1:',
      expect.objectContaining({ message: expect.stringMatching(/NOT NULL/) }),
    );
    warn.mockRestore();
  });

  it('writes NULL for a key present with null and leaves absent keys alone', async () => {
    await applySyncOperations([product('p1', { barcode: '123', description: 'kept' })]);
    await applySyncOperations([upsert('products', 'p1', { id: 'p1', barcode: null })]);
    expect(await rows('SELECT barcode, description FROM products')).toEqual([{ barcode: null, description: 'kept' }]);
  });

  it('drops columns the local table lacks with a warning and writes the rest', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    await applySyncOperations([product('p1', { futureColumn: 'x' })]);
    expect(await rows('SELECT id, name FROM products')).toEqual([{ id: 'p1', name: 'Product p1' }]);
    expect(warn).toHaveBeenCalledWith(expect.stringContaining('Dropping columns unknown to products/p1'), 'future_column');
    warn.mockRestore();
  });

  it('inserts a keys-only payload once and never overwrites an existing row with it', async () => {
    await applySyncOperations([product('p1')]);
    await applySyncOperations([upsert('stock_levels', compositeEntityId('p1', 'w1'), { productId: 'p1', warehouseId: 'w1', qty: 4, updatedAt: T })]);
    await applySyncOperations([upsert('stock_levels', compositeEntityId('p1', 'w1'), { productId: 'p1', warehouseId: 'w1' })]);
    expect(await rows('SELECT qty FROM stock_levels')).toEqual([{ qty: 4 }]);
  });

  it('deletes exactly the stock row whose product id holds ":"', async () => {
    await applySyncOperations([product('a:b'), product('a')]);
    await applySyncOperations([
      upsert('stock_levels', compositeEntityId('a:b', 'w1'), { productId: 'a:b', warehouseId: 'w1', qty: 1, updatedAt: T }),
      upsert('stock_levels', compositeEntityId('a', 'w1'), { productId: 'a', warehouseId: 'w1', qty: 2, updatedAt: T }),
    ]);
    await applySyncOperations([remove('stock_levels', compositeEntityId('a:b', 'w1'))]);
    expect(await rows('SELECT product_id FROM stock_levels')).toEqual([{ product_id: 'a' }]);
  });

  it.each([
    ['a table the local schema lacks', upsert('no_such_table', 'x', { id: 'x' })],
    ['a table outside the synced set', upsert('units', 'u9', { id: 'u9', name: 'x', shortName: 'x' })],
    ['a hostile column name', upsert('products', 'p1', { id: 'p1', 'name = 1; --': 'x' })],
    ['an entry that is no operation', null as unknown as SyncOperation],
  ])('refuses %s and goes on', async (_name, refused) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    await applySyncOperations([refused, product('p5')]);
    expect(await rows('SELECT id FROM products')).toEqual([{ id: 'p5' }]);
    expect(await rows("SELECT id FROM units WHERE id = 'u9'")).toEqual([]);
    warn.mockRestore();
  });

  it('fills the fields peers leave out of inventory sessions', async () => {
    await applySyncOperations([upsert('inventory_sessions', 'i1', { warehouseId: 'w1', status: 'open' })]);
    expect(await rows('SELECT id, business_id FROM inventory_sessions')).toEqual([{ id: 'i1', business_id: 'b1' }]);
  });

  it.each([
    {
      entity: 'inventory_sessions',
      seed: "INSERT INTO inventory_sessions (id, business_id, warehouse_id, status, created_at, updated_at) VALUES ('i1', 'b1', 'w1', 'open', ?, ?)",
      change: upsert('inventory_sessions', 'i1', { status: 'closed' }),
      read: 'SELECT status AS changed, business_id, created_at, updated_at FROM inventory_sessions',
    },
    {
      entity: 'client_prices',
      seed: "INSERT INTO client_prices (id, client_id, business_id, product_id, price, created_at, updated_at) VALUES ('cp1', 'c1', 'b1', 'p1', 5, ?, ?)",
      change: upsert('client_prices', 'c1:p1', { clientId: 'c1', productId: 'p1', price: 7 }),
      read: 'SELECT price AS changed, business_id, created_at, updated_at FROM client_prices',
    },
  ])('keeps the stored times of an existing $entity row when a change leaves them out', async ({ entity, seed, change, read }) => {
    const db = await getDb();
    if (entity === 'client_prices') {
      await db.execute("INSERT INTO counterparties (id, business_id, name, created_at, updated_at) VALUES ('c1', 'b1', 'Client', ?, ?)", [T, T]);
      await applySyncOperations([product('p1')]);
    }
    await db.execute(seed, [T, T]);
    await applySyncOperations([change]);
    expect(await rows(read)).toEqual([
      { changed: entity === 'client_prices' ? 7 : 'closed', business_id: 'b1', created_at: T, updated_at: T },
    ]);
  });

  it('replaces the module list from business settings, and leaves it alone without one', async () => {
    await applySyncOperations([upsert('business_settings', 'b1', { id: 'b1', businessId: 'b1', modules: '["crm","cargo"]', updatedAt: T })]);
    expect(useModulesStore.getState().enabledByBusiness.b1).toEqual(['crm', 'cargo']);
    await applySyncOperations([upsert('business_settings', 'b1', { id: 'b1', packagingEnabled: true, updatedAt: 'later' })]);
    expect(useModulesStore.getState().enabledByBusiness.b1).toEqual(['crm', 'cargo']);
    expect(await rows('SELECT modules, packaging_enabled FROM business_settings')).toEqual([
      { modules: '["crm","cargo"]', packaging_enabled: 1 },
    ]);
  });

  it('refreshes the current business from its row, and no other business', async () => {
    await applySyncOperations([
      upsert('businesses', 'b1', { id: 'b1', name: 'Shop 2', currency: 'USD', updatedAt: 'later' }),
      upsert('businesses', 'b2', { id: 'b2', name: 'Other', type: 'cafe', createdAt: T, updatedAt: T }),
    ]);
    expect(useBusinessStore.getState().business).toMatchObject({ id: 'b1', name: 'Shop 2', currency: 'USD', timezone: 'Asia/Almaty', updatedAt: 'later' });
    expect(await rows('SELECT id, name FROM businesses ORDER BY id')).toEqual([
      { id: 'b1', name: 'Shop 2' },
      { id: 'b2', name: 'Other' },
    ]);
  });

  it('applies two lists one after the other, never interleaved', async () => {
    const first = Array.from({ length: 50 }, (_, i) => upsert('products', 'p1', { ...product('p1').payload, name: `first ${i}` }));
    const second = [upsert('products', 'p1', { id: 'p1', name: 'second' })];
    await Promise.all([applySyncOperations(first), applySyncOperations(second)]);
    expect(await rows('SELECT name FROM products')).toEqual([{ name: 'second' }]);
  });

  it('applies a page in a few round trips, however many operations it holds', async () => {
    await applySyncOperations([product('warm-up')]);
    const page = (count: number) =>
      Array.from({ length: count }, (_, i) => (i % 2 === 0 ? product(`p${i}`) : upsert('products', `p${i - 1}`, { id: `p${i - 1}`, salePrice: i })));
    const small = await roundTripsOf(() => applySyncOperations(page(10)));
    // 1,000 operations, 1,500 statements: three batches.
    const large = await roundTripsOf(() => applySyncOperations(page(1000)));
    expect(large).toBeLessThanOrEqual(small + 2);
    expect(await rows('SELECT COUNT(*) AS n, SUM(sale_price) AS total FROM products WHERE id != ?', ['warm-up'])).toEqual([
      { n: 500, total: 500 * 500 },
    ]);
  });

  it('skips an operation failing in the middle of a batch and applies those around it whole', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const before = Array.from({ length: 300 }, (_, i) => product(`a${i}`));
    const after = Array.from({ length: 300 }, (_, i) => product(`z${i}`));
    const failing = upsert('pos_receipts', 'r1', { id: 'r1', stock_operation_id: 's1' });
    const filled = upsert('inventory_sessions', 'i1', { warehouseId: 'w1', status: 'open' });
    await applySyncOperations([...before, failing, filled, ...after]);
    expect(await rows('SELECT COUNT(*) AS n FROM products')).toEqual([{ n: 600 }]);
    expect(await rows('SELECT id FROM pos_receipts')).toEqual([]);
    expect(await rows('SELECT id, business_id FROM inventory_sessions')).toEqual([{ id: 'i1', business_id: 'b1' }]);
    expect(warn).toHaveBeenCalledTimes(1);
    expect(warn).toHaveBeenCalledWith('[SyncApplicator] Failed to apply upsert on pos_receipts/r1:', expect.anything());
    warn.mockRestore();
  });
});
