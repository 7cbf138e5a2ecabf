import { beforeEach, describe, expect, it, vi } from 'vitest';
import { InputError } from '@/db/inputError';
import { runInWriteScope } from '@/account/sync';
import type { DbHandle } from '@/db/types';
import { runMigrations } from '@/db/migrations/runner';
import { getDb, resetTestDb, roundTripsOf } from '../../../tests/unit/testDb';
import { insertBusiness, insertProduct, insertWarehouse, setStockLevel } from '../../../tests/unit/fixtureRows';
import { signIn, signOut, takeQueued } from '../../../tests/unit/signedInOutbox';
import { createStockOperation, deleteStockOperation, getStockOperation, listOperationItems, listStockOperations } from './stockOperationsRepository';
import { type StockOperationInput, type StockOperationType } from '../types';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let db: DbHandle;
const B = 'biz-1';
const A = 'wh-a';
const W2 = 'wh-b';
const P1 = 'p-1';
const P2 = 'p-2';

const level = async (productId: string, warehouseId: string) =>
  (await db.select<{ qty: number }>('SELECT qty FROM stock_levels WHERE product_id = ? AND warehouse_id = ?', [productId, warehouseId]))[0]?.qty ?? null;

const levels = async () =>
  Object.fromEntries(
    (await db.select<{ k: string; qty: number }>("SELECT product_id || '@' || warehouse_id AS k, qty FROM stock_levels ORDER BY k")).map((r) => [r.k, r.qty]),
  );

const count = async (table: string) => (await db.select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table}`))[0].n;

beforeEach(async () => {
  resetTestDb();
  db = await getDb();
  await runMigrations();
  await insertBusiness(db, B);
  await insertWarehouse(db, B, 'Main', A);
  await insertWarehouse(db, B, 'Second', W2);
  await insertProduct(db, B, { id: P1, name: 'Молоко' });
  await insertProduct(db, B, { id: P2, name: 'Хлеб' });
  await setStockLevel(db, P1, A, 2);
  signIn();
});

const input = (type: StockOperationType, items: StockOperationInput['items'], extra: Partial<StockOperationInput> = {}): StockOperationInput => ({
  businessId: B,
  type,
  warehouseId: A,
  items,
  ...extra,
});

describe('posting and deleting each document type', () => {
  it.each([
    { name: 'receipt adds', doc: input('in', [{ productId: P1, qty: 5, price: 10 }]), after: { 'p-1@wh-a': 7 } },
    { name: 'issue lowers, past zero', doc: input('out', [{ productId: P1, qty: 5 }]), after: { 'p-1@wh-a': -3 } },
    { name: 'issue of a product without a level creates it negative', doc: input('out', [{ productId: P2, qty: 4 }]), after: { 'p-1@wh-a': 2, 'p-2@wh-a': -4 } },
    { name: 'transfer moves', doc: input('transfer', [{ productId: P1, qty: 5 }], { targetWarehouseId: W2 }), after: { 'p-1@wh-a': -3, 'p-1@wh-b': 5 } },
    { name: 'adjustment is signed', doc: input('adjustment', [{ productId: P1, qty: -3 }]), after: { 'p-1@wh-a': -1 } },
    { name: 'inventory adds the difference', doc: input('inventory', [{ productId: P1, qty: 4 }]), after: { 'p-1@wh-a': 6 } },
    { name: 'two lines of one product add up', doc: input('in', [{ productId: P1, qty: 1 }, { productId: P1, qty: 2.5 }, { productId: P2, qty: 3 }]), after: { 'p-1@wh-a': 5.5, 'p-2@wh-a': 3 } },
  ])('$name, and deleting restores the levels', async ({ doc, after }) => {
    const before = await levels();
    const id = await createStockOperation(doc);
    expect(await levels()).toEqual(after);

    const queued = (await (await takeQueued()));
    const levelOps = queued.filter((op) => op.entity === 'stock_levels');
    // Levels travel as the whole rows now stored, before the document and its lines.
    for (const op of levelOps) {
      const { productId, warehouseId, qty } = op.payload as { productId: string; warehouseId: string; qty: number };
      expect(op.entityId).toBe(`${productId}:${warehouseId}`);
      expect(qty).toBe(after[`${productId}@${warehouseId}` as keyof typeof after]);
      expect(op.payload).toHaveProperty('updatedAt');
    }
    expect(queued.map((op) => op.entity)).toEqual([...levelOps.map(() => 'stock_levels'), 'stock_operations', ...doc.items.map(() => 'stock_operation_items')]);
    const operation = queued.find((op) => op.entity === 'stock_operations')!.payload;
    expect(operation).toMatchObject({ id, type: doc.type, warehouseId: A, createdBy: 'owner' });
    expect(operation.documentNumber).toBe((await getStockOperation(id))!.documentNumber);

    await deleteStockOperation(id);
    expect(await levels()).toEqual({ ...before, ...Object.fromEntries(Object.keys(after).filter((k) => !(k in before)).map((k) => [k, 0])) });
    expect(await count('stock_operations')).toBe(0);
    expect(await count('stock_operation_items')).toBe(0);
    const deleted = (await (await takeQueued()));
    expect(deleted.filter((op) => op.operation === 'delete').map((op) => op.entity)).toEqual([...doc.items.map(() => 'stock_operation_items'), 'stock_operations']);
    const restored = deleted.filter((op) => op.entity === 'stock_levels').map((op) => op.payload as { productId: string; warehouseId: string; qty: number });
    expect(restored.map((row) => `${row.productId}@${row.warehouseId}`)).toEqual(levelOps.map((op) => op.entityId.replace(':', '@')));
    for (const row of restored) expect(row.qty).toBe(await level(row.productId, row.warehouseId));
  });

  it('numbers a document by its type prefix and UTC day, and keeps a given number', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(Date.parse('2026-03-04T23:30:00.123Z'));
    try {
      const generated = await createStockOperation(input('out', [{ productId: P1, qty: 1 }]));
      expect((await getStockOperation(generated))!.documentNumber).toBe(`РСХ-20260304-${String(Date.now()).slice(-4)}`);
      const given = await createStockOperation(input('out', [{ productId: P1, qty: 1 }], { documentNumber: 'R-000017', createdBy: 'pos' }));
      expect(await getStockOperation(given)).toMatchObject({ documentNumber: 'R-000017', createdBy: 'pos', warehouseName: 'Main' });
    } finally {
      vi.useRealTimers();
    }
  });

  it('turns target quantities into deltas against the level stored when it posts', async () => {
    await db.execute('UPDATE stock_levels SET qty = -4 WHERE product_id = ?', [P1]);
    const id = await createStockOperation(input('adjustment', [{ productId: P1, qty: 10 }, { productId: P2, qty: 3 }], { quantities: 'target' }));
    expect(await level(P1, A)).toBe(10);
    expect(await level(P2, A)).toBe(3);
    expect((await listOperationItems(id)).map((line) => line.qty)).toEqual([14, 3]);
  });

  it('keeps levels and lines in whole thousandths: weighed issues and a count leave no binary remainder', async () => {
    await db.execute('UPDATE stock_levels SET qty = 0.3 WHERE product_id = ?', [P1]);
    await createStockOperation(input('out', [{ productId: P1, qty: 0.1 }, { productId: P1, qty: 0.2 }]));
    expect(await level(P1, A)).toBe(0);
    await createStockOperation(input('out', [{ productId: P1, qty: 0.35 }]));
    expect(await level(P1, A)).toBe(-0.35);
    const count = await createStockOperation(input('inventory', [{ productId: P1, qty: 0.3 }], { quantities: 'target' }));
    expect((await listOperationItems(count)).map((line) => line.qty)).toEqual([0.65]);
    expect(await level(P1, A)).toBe(0.3);
    const [stored] = await db.select<{ text: string }>('SELECT CAST(qty AS TEXT) AS text FROM stock_levels WHERE product_id = ?', [P1]);
    expect(stored.text).toBe('0.3');
  });

  it('queues nothing while signed out and writes all the same', async () => {
    signOut();
    const id = await createStockOperation(input('in', [{ productId: P1, qty: 1 }]));
    await deleteStockOperation(id);
    await deleteStockOperation('no-such-id');
    expect((await (await takeQueued()))).toEqual([]);
    expect(await level(P1, A)).toBe(2);
  });

  it('deleting an unknown document changes and queues nothing', async () => {
    await deleteStockOperation('no-such-id');
    expect((await (await takeQueued()))).toEqual([]);
    expect(await levels()).toEqual({ 'p-1@wh-a': 2 });
  });

  it('reverses a line of an archived product too', async () => {
    const id = await createStockOperation(input('in', [{ productId: P1, qty: 3 }]));
    await db.execute('UPDATE products SET is_active = 0 WHERE id = ?', [P1]);
    await deleteStockOperation(id);
    expect(await level(P1, A)).toBe(2);
  });
});

describe('a failing post leaves nothing', () => {
  it('a line whose product is missing rolls back the document, every line and every level', async () => {
    const post = createStockOperation(input('in', [{ productId: P1, qty: 5 }, { productId: 'gone', qty: 1 }, { productId: P2, qty: 2 }]));
    await expect(post).rejects.toThrow(/FOREIGN KEY/);
    expect(await count('stock_operations')).toBe(0);
    expect(await count('stock_operation_items')).toBe(0);
    expect(await levels()).toEqual({ 'p-1@wh-a': 2 });
    expect((await (await takeQueued()))).toEqual([]);
  });

  it('inside a caller transaction, holds its operations until the caller commits and drops them on its rollback', async () => {
    const failing = runInWriteScope(undefined, async (scope) => {
      await createStockOperation(input('out', [{ productId: P1, qty: 1 }]), scope);
      throw new Error('receipt failed');
    });
    await expect(failing).rejects.toThrow('receipt failed');
    expect(await count('stock_operations')).toBe(0);
    expect(await level(P1, A)).toBe(2);
    expect((await (await takeQueued()))).toEqual([]);

    let queuedInside = -1;
    await runInWriteScope(undefined, async (scope) => {
      await createStockOperation(input('out', [{ productId: P1, qty: 1 }]), scope);
      [{ n: queuedInside }] = await scope.tx.select<{ n: number }>("SELECT COUNT(*) AS n FROM sync_outbox");
      await scope.tx.execute("UPDATE businesses SET name = 'x' WHERE id = ?", [B]);
    });
    expect(queuedInside).toBe(0);
    expect((await (await takeQueued())).map((op) => op.entity)).toEqual(['stock_levels', 'stock_operations', 'stock_operation_items']);
    expect(await level(P1, A)).toBe(1);
  });

  it('a caller that catches a failed post keeps its own writes and none of the post', async () => {
    await runInWriteScope(undefined, async (scope) => {
      await scope.tx.execute("UPDATE businesses SET name = 'kept' WHERE id = ?", [B]);
      await expect(createStockOperation(input('in', [{ productId: 'gone', qty: 1 }]), scope)).rejects.toThrow();
    });
    expect((await db.select<{ name: string }>('SELECT name FROM businesses'))[0].name).toBe('kept');
    expect(await count('stock_operations')).toBe(0);
    expect((await (await takeQueued()))).toEqual([]);
  });

  it.each([
    ['a zero receipt', input('in', [{ productId: P1, qty: 0 }]), 'qty'],
    ['a negative issue', input('out', [{ productId: P1, qty: -1 }]), 'qty'],
    ['a quantity that is no number', input('adjustment', [{ productId: P1, qty: Number.NaN }]), 'qty'],
    ['a negative target', input('adjustment', [{ productId: P1, qty: -1 }], { quantities: 'target' }), 'qty'],
    ['a transfer to its own warehouse', input('transfer', [{ productId: P1, qty: 1 }], { targetWarehouseId: A }), 'targetWarehouseId'],
    ['a transfer without a target', input('transfer', [{ productId: P1, qty: 1 }]), 'targetWarehouseId'],
    ['a document without lines', input('in', []), 'items'],
    ['no warehouse', input('in', [{ productId: P1, qty: 1 }], { warehouseId: '' }), 'warehouseId'],
    ['a price that is no number', input('in', [{ productId: P1, qty: 1, price: Number('12,5') }]), 'price'],
    ['an expiry date that is no date', input('in', [{ productId: P1, qty: 1, expiresAt: '2026-02-30' }]), 'expiresAt'],
  ])('refuses %s before writing', async (_name, doc, field) => {
    const error = await createStockOperation(doc).catch((e: unknown) => e);
    expect(error).toBeInstanceOf(InputError);
    expect((error as InputError).field).toBe(field);
    expect(await count('stock_operations')).toBe(0);
    expect(await levels()).toEqual({ 'p-1@wh-a': 2 });
  });
});

describe('warehouses a document may use', () => {
  const ARCHIVED = 'wh-archived';
  const FOREIGN = 'wh-foreign';
  beforeEach(async () => {
    await insertWarehouse(db, B, 'Old', ARCHIVED);
    await db.execute('UPDATE warehouses SET is_active = 0 WHERE id = ?', [ARCHIVED]);
    await insertBusiness(db, 'biz-2');
    await insertWarehouse(db, 'biz-2', 'Theirs', FOREIGN);
    await takeQueued();
  });

  it.each([
    ['a receipt into an archived warehouse', input('in', [{ productId: P1, qty: 1 }], { warehouseId: ARCHIVED }), 'warehouseId', 'The warehouse "Old" is archived'],
    ['an issue out of an archived warehouse', input('out', [{ productId: P1, qty: 1 }], { warehouseId: ARCHIVED }), 'warehouseId', 'The warehouse "Old" is archived'],
    ['a transfer into an archived warehouse', input('transfer', [{ productId: P1, qty: 1 }], { targetWarehouseId: ARCHIVED }), 'targetWarehouseId', 'The warehouse "Old" is archived'],
    ['a transfer out of an archived warehouse', input('transfer', [{ productId: P1, qty: 1 }], { warehouseId: ARCHIVED, targetWarehouseId: A }), 'warehouseId', 'The warehouse "Old" is archived'],
    ['a count of another business\'s warehouse', input('inventory', [{ productId: P1, qty: 1 }], { warehouseId: FOREIGN }), 'warehouseId', 'The warehouse is not found'],
    ['a transfer to an unknown warehouse', input('transfer', [{ productId: P1, qty: 1 }], { targetWarehouseId: 'gone' }), 'targetWarehouseId', 'The warehouse is not found'],
  ])('refuses %s inside the transaction and writes nothing', async (_name, doc, field, message) => {
    const inCaller = runInWriteScope(undefined, (scope) => createStockOperation(doc, scope));
    const error = await inCaller.catch((e: unknown) => e);
    expect(error).toBeInstanceOf(InputError);
    expect(error).toMatchObject({ field, message });
    expect([await count('stock_operations'), await count('stock_operation_items')]).toEqual([0, 0]);
    expect(await levels()).toEqual({ 'p-1@wh-a': 2 });
    expect(await takeQueued()).toEqual([]);
  });

  it('reverses a document of a warehouse archived since', async () => {
    const id = await createStockOperation(input('in', [{ productId: P1, qty: 3 }], { warehouseId: W2 }));
    await db.execute('UPDATE warehouses SET is_active = 0 WHERE id = ?', [W2]);
    await deleteStockOperation(id);
    expect(await level(P1, W2)).toBe(0);
  });
});

describe('round trips', () => {
  const manyLines = async (count: number) => {
    const ids = Array.from({ length: count }, (_, i) => `bulk-${count}-${i}`);
    for (const id of ids) await insertProduct(db, B, { id, name: id });
    return ids.map((productId, i) => ({ productId, qty: i + 1, price: 2 }));
  };

  it.each([
    ['a receipt', 'in' as const, {}],
    ['a transfer', 'transfer' as const, { targetWarehouseId: W2 }],
    ['a count to targets', 'adjustment' as const, { quantities: 'target' as const }],
  ])('%s of 1,000 lines takes as many round trips as one of 10, and so does its delete', async (_name, type, extra) => {
    const [small, large] = [await manyLines(10), await manyLines(1000)];
    const ids: string[] = [];
    const post = (items: typeof small) => roundTripsOf(async () => ids.push(await createStockOperation(input(type, items, extra))));
    expect(await post(large)).toBe(await post(small));
    expect(await count('stock_operation_items')).toBe(1010);
    const [smallId, largeId] = ids.reverse();
    const moved = type === 'transfer' ? W2 : A;
    expect(await level('bulk-1000-999', moved)).toBe(1000);
    expect(await roundTripsOf(() => deleteStockOperation(largeId))).toBe(await roundTripsOf(() => deleteStockOperation(smallId)));
    expect(await level('bulk-1000-999', moved)).toBe(0);
    expect(await count('stock_operation_items')).toBe(0);
  });

  it('a missing product on the 900th of 1,000 lines leaves no document, line or level', async () => {
    const lines = await manyLines(1000);
    lines[899] = { ...lines[899], productId: 'gone' };
    await expect(createStockOperation(input('in', lines))).rejects.toThrow(/^FOREIGN KEY constraint failed$/);
    expect(await count('stock_operations')).toBe(0);
    expect(await count('stock_operation_items')).toBe(0);
    expect(await levels()).toEqual({ 'p-1@wh-a': 2 });
    expect((await (await takeQueued()))).toEqual([]);
  });
});

describe('reading documents', () => {
  async function document(operatedAt: string | null, extra: Partial<StockOperationInput> = {}) {
    const id = await createStockOperation(input('in', [{ productId: P1, qty: 2, price: 5 }], extra));
    await db.execute('UPDATE stock_operations SET operated_at = ?, created_at = ? WHERE id = ?', [operatedAt, '2026-01-10T00:00:00.000Z', id]);
    return id;
  }

  it('filters by date with an exclusive end, dating a document without an operation date by its creation', async () => {
    const early = await document('2026-01-05T00:00:00.000Z');
    const atEnd = await document('2026-01-12T00:00:00.000Z');
    const undated = await document(null);
    const found = await listStockOperations(B, { dateFrom: '2026-01-05T00:00:00.000Z', dateTo: '2026-01-12T00:00:00.000Z', type: '', warehouseId: '', search: '' });
    expect(found.map((op) => op.id)).toEqual([undated, early]);
    expect((await listStockOperations(B)).map((op) => op.id)).toEqual([atEnd, undated, early]);
    expect(found[0]).toMatchObject({ itemsCount: 1, totalAmount: 10, warehouseName: 'Main', items: [] });
  });

  it('searches number and note in any case, Cyrillic too', async () => {
    const noted = await document('2026-01-01T00:00:00.000Z', { note: 'Delivery from Acme' });
    const numbered = await document('2026-01-02T00:00:00.000Z', { documentNumber: 'ПРХ-1' });
    const bread = await document('2026-01-03T00:00:00.000Z', { note: 'Хлеб ржаной, 40 шт' });
    expect((await listStockOperations(B, { search: 'acme' })).map((op) => op.id)).toEqual([noted]);
    expect((await listStockOperations(B, { search: 'прх-1' })).map((op) => op.id)).toEqual([numbered]);
    expect((await listStockOperations(B, { search: 'хлеб' })).map((op) => op.id)).toEqual([bread]);
  });

  it('lists lines of archived and deleted products, so the view adds up to the list total', async () => {
    const id = await createStockOperation(input('in', [{ productId: P1, qty: 2, price: 5 }, { productId: P2, qty: 1, price: 3 }]));
    await db.execute('UPDATE products SET is_active = 0 WHERE id = ?', [P1]);
    await db.execute('PRAGMA foreign_keys = OFF');
    await db.execute('DELETE FROM products WHERE id = ?', [P2]);
    await db.execute('PRAGMA foreign_keys = ON');
    const lines = await listOperationItems(id);
    expect(lines.map((l) => [l.productName, l.qty * l.price])).toEqual([['Молоко', 10], ['', 3]]);
    expect((await listStockOperations(B))[0].totalAmount).toBe(13);
  });
});
