import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { DbHandle } from '@/db/types';
import { runMigrations } from '@/db/migrations/runner';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { insertBusiness, insertProduct, setStockLevel } from '../../../tests/unit/fixtureRows';
import { signIn, takeQueued } from '../../../tests/unit/signedInOutbox';
import { createCounterparty, deleteCounterparty, listCounterparties, updateCounterparty } from './counterpartiesRepository';
import { createWarehouse, getProductStockByWarehouses, getWarehousesSummary, listWarehouses, listWarehouseStock, updateWarehouse } from './warehousesRepository';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let db: DbHandle;
const B = 'biz-1';

beforeEach(async () => {
  resetTestDb();
  db = await getDb();
  await runMigrations();
  await insertBusiness(db, B);
  signIn();
});

describe('warehouses', () => {
  it('creates, edits and archives, queueing each row as stored', async () => {
    const created = await createWarehouse({ businessId: B, name: ' Main ', isActive: true });
    expect(created).toMatchObject({ name: 'Main', address: null, isActive: true });
    expect((await (await takeQueued()))).toEqual([{ entity: 'warehouses', entityId: created.id, operation: 'upsert', payload: { ...created } }]);

    const archived = await updateWarehouse(created.id, { isActive: false, address: 'Street 1' });
    expect(archived).toMatchObject({ isActive: false, address: 'Street 1' });
    expect((await (await takeQueued()))[0].payload).toMatchObject({ id: created.id, isActive: 0, address: 'Street 1' });
    expect(await updateWarehouse(created.id, {})).toBeNull();
    expect(await updateWarehouse('gone', { name: 'x' })).toBeNull();
    expect((await (await takeQueued()))).toEqual([]);
    expect(await listWarehouses(B)).toMatchObject([{ id: created.id, isActive: 0 }]);
  });

  it('sums value and low levels over active warehouses and products', async () => {
    const a = (await createWarehouse({ businessId: B, name: 'A', isActive: true })).id;
    const b = (await createWarehouse({ businessId: B, name: 'B', isActive: true })).id;
    const low = await insertProduct(db, B, { name: 'Low', minStock: 5 });
    const negative = await insertProduct(db, B, { name: 'Negative' });
    const archived = await insertProduct(db, B, { name: 'Archived', active: false });
    await db.execute('UPDATE products SET purchase_price = 2');
    await setStockLevel(db, low, a, 5);
    await setStockLevel(db, low, b, 5);
    await setStockLevel(db, negative, a, -1);
    await setStockLevel(db, archived, a, 100);
    expect(await getWarehousesSummary(B)).toEqual({ warehousesCount: 2, stockValue: 18, lowStockCount: 2 });
    expect((await listWarehouseStock(B, a)).map((row) => [row.productName, row.qty])).toEqual([['Low', 5], ['Negative', -1]]);

    await updateWarehouse(b, { isActive: false });
    expect(await getWarehousesSummary(B)).toEqual({ warehousesCount: 1, stockValue: 8, lowStockCount: 1 });
    expect((await getProductStockByWarehouses(B, low)).map((row) => [row.warehouseName, row.qty])).toEqual([['A', 5]]);
    expect(await getProductStockByWarehouses(B, archived)).toEqual([]);
  });

  it('refuses a warehouse without a name', async () => {
    await expect(createWarehouse({ businessId: B, name: '  ', isActive: true })).rejects.toThrow(/name/);
    expect(await listWarehouses(B)).toEqual([]);
  });
});

describe('counterparties', () => {
  it('lists by kind and name, edits only the given fields and never the kind', async () => {
    const supplier = await createCounterparty({ businessId: B, kind: 'supplier', name: 'Zeta' });
    await createCounterparty({ businessId: B, kind: 'client', name: 'Alpha', phone: '+7 700' });
    expect((await listCounterparties(B)).map((c) => c.name)).toEqual(['Alpha', 'Zeta']);
    expect((await listCounterparties(B, 'supplier')).map((c) => c.name)).toEqual(['Zeta']);
    (await (await takeQueued()));
    await updateCounterparty(supplier, { note: 'Pays late' });
    await updateCounterparty(supplier, {});
    const queued = (await (await takeQueued()));
    expect(queued).toHaveLength(1);
    expect(queued[0].payload).toMatchObject({ id: supplier, kind: 'supplier', name: 'Zeta', note: 'Pays late', phone: null });
    expect(queued[0].payload).not.toHaveProperty('tags');
  });

  it('deleting a client takes its client records and queues only its own delete', async () => {
    const client = await createCounterparty({ businessId: B, kind: 'client', name: 'Client' });
    await db.execute("INSERT INTO client_comments (id, client_id, body, business_id, created_at) VALUES ('c1', ?, 'x', ?, 'now')", [client, B]);
    (await (await takeQueued()));
    await deleteCounterparty(client);
    expect(await db.select('SELECT id FROM client_comments')).toEqual([]);
    expect((await (await takeQueued()))).toEqual([{ entity: 'counterparties', entityId: client, operation: 'delete', payload: { id: client } }]);
  });
});
