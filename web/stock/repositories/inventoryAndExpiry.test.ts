import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { DbHandle } from '@/db/types';
import { InputError } from '@/db/inputError';
import { runMigrations } from '@/db/migrations/runner';
import { toLocalIsoDate } from '@/i18n/formatDate';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { insertBusiness, insertProduct, insertWarehouse, setStockLevel } from '../../../tests/unit/fixtureRows';
import { signIn, takeQueued } from '../../../tests/unit/signedInOutbox';
import { writeOffBatch } from './batchWriteOff';
import { expiryAlertLevel, listExpiryBatches } from './expiryBatches';
import { closeInventorySession, createInventorySession, InventoryClosedError, listInventoryLines, setInventoryCount } from './inventoryRepository';
import { createStockOperation, listOperationItems, listStockOperations } from './stockOperationsRepository';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let db: DbHandle;
const B = 'biz-1';
const W = 'wh-1';

const level = async (productId: string) =>
  (await db.select<{ qty: number }>('SELECT qty FROM stock_levels WHERE product_id = ? AND warehouse_id = ?', [productId, W]))[0]?.qty ?? null;

beforeEach(async () => {
  resetTestDb();
  db = await getDb();
  await runMigrations();
  await insertBusiness(db, B);
  await insertWarehouse(db, B, 'Main', W);
  signIn();
});

describe('inventory counts', () => {
  it('snapshots, counts and closes with the differences posted as one inventory document', async () => {
    const same = await insertProduct(db, B, { name: 'A same' });
    const zeroed = await insertProduct(db, B, { name: 'B zeroed' });
    const fresh = await insertProduct(db, B, { name: 'C no level' });
    const uncounted = await insertProduct(db, B, { name: 'D uncounted' });
    // The act values its lines at the purchase price (none set is 0).
    await db.execute('UPDATE products SET purchase_price = 12.5 WHERE id = ?', [zeroed]);
    await setStockLevel(db, same, W, 5);
    await setStockLevel(db, zeroed, W, 7);
    await setStockLevel(db, uncounted, W, 1);

    const session = await createInventorySession(B, W, 'Year end');
    const lines = await listInventoryLines(session);
    expect(lines.map((l) => [l.productName, l.systemQty, l.countedQty, l.difference])).toEqual([
      ['A same', 5, null, 0],
      ['B zeroed', 7, null, 0],
      ['C no level', 0, null, 0],
      ['D uncounted', 1, null, 0],
    ]);
    expect((await (await takeQueued())).map((op) => op.entity)).toEqual(['inventory_sessions', ...lines.map(() => 'inventory_lines')]);

    await setInventoryCount(lines[0].id, 5);
    await setInventoryCount(lines[1].id, 0);
    await setInventoryCount(lines[2].id, 3);
    await expect(setInventoryCount('gone', 1)).rejects.toThrow('Inventory line not found');
    expect((await listInventoryLines(session)).map((l) => l.difference)).toEqual([0, -7, 3, 0]);
    // A sale meanwhile: the equal count leaves it, the differing count overwrites it.
    await createStockOperation({ businessId: B, type: 'out', warehouseId: W, items: [{ productId: same, qty: 1 }, { productId: zeroed, qty: 2 }] });
    (await (await takeQueued()));

    await closeInventorySession(session);
    expect([await level(same), await level(zeroed), await level(fresh), await level(uncounted)]).toEqual([4, 0, 3, 1]);
    const documents = await listStockOperations(B, { type: 'inventory' });
    expect(documents).toHaveLength(1);
    expect(documents[0].note).toBe('Year end');
    expect((await listOperationItems(documents[0].id)).map((l) => [l.productId, l.qty, l.price])).toEqual([[zeroed, -5, 12.5], [fresh, 3, 0]]);
    const queued = (await (await takeQueued()));
    expect(queued.map((op) => op.entity)).toEqual(['stock_levels', 'stock_levels', 'stock_operations', 'stock_operation_items', 'stock_operation_items', 'inventory_sessions']);
    expect(queued.at(-1)!.payload).toMatchObject({ id: session, status: 'closed' });

    await expect(closeInventorySession(session)).rejects.toBeInstanceOf(InventoryClosedError);
    expect(await listStockOperations(B, { type: 'inventory' })).toHaveLength(1);
    expect((await (await takeQueued()))).toEqual([]);

    // The closed count's lines keep what it was closed with.
    const refused = await setInventoryCount(lines[1].id, 9).catch((error: unknown) => error);
    expect(refused).toBeInstanceOf(InputError);
    expect(refused).toMatchObject({ field: 'countedQty', message: 'This count is already closed' });
    expect((await listInventoryLines(session)).map((l) => l.countedQty)).toEqual([5, 0, 3, null]);
    expect(await takeQueued()).toEqual([]);
  });

  it('closing fails as a whole: the session stays open and no level moves', async () => {
    const product = await insertProduct(db, B, { name: 'P' });
    const session = await createInventorySession(B, W);
    const [line] = await listInventoryLines(session);
    await setInventoryCount(line.id, 4);
    await db.execute('PRAGMA foreign_keys = OFF');
    await db.execute("UPDATE inventory_lines SET product_id = 'gone'");
    await db.execute('PRAGMA foreign_keys = ON');
    (await (await takeQueued()));
    await expect(closeInventorySession(session)).rejects.toThrow(/FOREIGN KEY/);
    expect((await db.select<{ status: string }>('SELECT status FROM inventory_sessions'))[0].status).toBe('open');
    expect(await level(product)).toBeNull();
    expect((await (await takeQueued()))).toEqual([]);
  });
});

describe('expiry control', () => {
  const originalTz = process.env.TZ;
  afterEach(() => {
    process.env.TZ = originalTz;
    vi.useRealTimers();
  });

  it.each([
    [-1, 'expired'],
    [0, 'critical'],
    [1, 'critical'],
    [2, 'warning'],
    [7, 'warning'],
    [8, 'notice'],
    [30, 'notice'],
    [31, 'ok'],
  ])('%i days is %s', (days, alert) => {
    expect(expiryAlertLevel(days)).toBe(alert);
  });

  // Late evening in Los Angeles and early morning in Almaty are other UTC days than the local one.
  it.each([
    ['America/Los_Angeles', '2026-06-10T23:30:00-07:00'],
    ['Asia/Almaty', '2026-06-10T00:30:00+05:00'],
  ])('counts days between local calendar dates in %s', async (zone, instant) => {
    process.env.TZ = zone;
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(instant));
    expect(toLocalIsoDate()).toBe('2026-06-10');
    const product = await insertProduct(db, B, { name: 'Milk' });
    const batch = (expiresAt: string, qty: number) =>
      createStockOperation({ businessId: B, type: 'in', warehouseId: W, items: [{ productId: product, qty, batchNumber: expiresAt, expiresAt }] });
    await batch('2026-06-09', 1);
    await batch('2026-06-10', 2);
    await batch('2026-06-11', 3);
    await batch('2026-06-17', 4);
    const batches = await listExpiryBatches(B);
    expect(batches.map((b) => [b.expiresAt, b.daysUntilExpiry, b.alertLevel])).toEqual([
      ['2026-06-09', -1, 'expired'],
      ['2026-06-10', 0, 'critical'],
      ['2026-06-11', 1, 'critical'],
      ['2026-06-17', 7, 'warning'],
    ]);
  });

  it('remaining quantity follows issues and signed adjustments; a write-off posts one issue and takes the batch away', async () => {
    const product = await insertProduct(db, B, { name: 'Milk' });
    const expiresAt = '2030-01-05';
    const line = (type: 'in' | 'out' | 'adjustment', qty: number, batchNumber: string | null = 'B') =>
      createStockOperation({ businessId: B, type, warehouseId: W, items: [{ productId: product, qty, batchNumber, expiresAt }] });
    await line('in', 10);
    await line('out', 4);
    await line('adjustment', -3);
    await line('adjustment', 2);
    await line('in', 1, null);
    expect((await listExpiryBatches(B)).map((b) => [b.batchNumber, b.qtyRemaining])).toEqual(
      expect.arrayContaining([['B', 5], [null, 1]]),
    );
    (await (await takeQueued()));
    await writeOffBatch({ businessId: B, warehouseId: W, productId: product, batchNumber: 'B', expiresAt, qty: 9 });
    const [writeOff] = await listStockOperations(B, { type: 'out' });
    expect(writeOff.documentNumber).toMatch(/^LSN-\d{13}$/);
    expect(writeOff).toMatchObject({ note: 'Списание: партия B, срок 2030-01-05', totalAmount: 0 });
    expect((await listExpiryBatches(B)).map((b) => b.batchNumber)).toEqual([null]);
    await writeOffBatch({ businessId: B, warehouseId: W, productId: product, batchNumber: null, expiresAt, qty: 1, note: 'Damaged' });
    expect((await listStockOperations(B, { type: 'out' }))[0].note).toBe('Damaged');
    expect(await listExpiryBatches(B)).toEqual([]);
  });
});
