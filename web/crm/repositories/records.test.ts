import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { insertBusiness, insertCounterparty, insertProduct, insertWarehouse } from '../../../tests/unit/fixtureRows';
import { signIn, takeQueued } from '../../../tests/unit/signedInOutbox';
import { InputError } from '@/db/inputError';
import { runMigrations } from '@/db/migrations/runner';
import { addClientComment, deleteClientComment, listClientComments } from './comments';
import { listClientOrders } from './orders';
import { addClientPayment, deleteClientPayment, listClientPayments } from './payments';
import { deleteClientPrice, listClientPrices, upsertClientPrice } from './prices';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const count = async (table: string) => (await (await getDb()).select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table}`))[0].n;
const stored = async (sql: string, values: unknown[] = []) => (await getDb()).select<Record<string, unknown>>(sql, values as never);

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  const db = await getDb();
  await insertBusiness(db, 'b1');
  await insertWarehouse(db, 'b1', 'Main', 'w1');
  await insertProduct(db, 'b1', { id: 'tea', name: 'Tea', sku: 'T-1' });
  await insertProduct(db, 'b1', { id: 'cocoa', name: 'Cocoa', unitId: 'no-such-unit' });
  await insertProduct(db, 'b1', { id: 'gone', name: 'Archived', active: false });
  await insertCounterparty(db, 'b1', { id: 'anna', name: 'Anna', kind: 'client' });
  await insertCounterparty(db, 'b1', { id: 'boris', name: 'Boris', kind: 'client' });
  signIn();
});

describe('individual prices', () => {
  it('a second price of one product keeps the row, its id and creation time, and queues the whole row by both ids', async () => {
    await upsertClientPrice({ clientId: 'anna', businessId: 'b1', productId: 'tea', price: 10 });
    const [first] = await stored('SELECT * FROM client_prices');
    await new Promise((resolve) => setTimeout(resolve, 5));
    await upsertClientPrice({ clientId: 'anna', businessId: 'b1', productId: 'tea', price: 12.5 });
    const rows = await stored('SELECT * FROM client_prices');
    expect(rows).toHaveLength(1);
    expect(rows[0]).toMatchObject({ id: first.id, created_at: first.created_at, price: 12.5 });
    expect(rows[0].updated_at).not.toBe(first.updated_at);
    expect(await takeQueued()).toEqual([
      { entity: 'client_prices', entityId: 'anna:tea', operation: 'upsert', payload: first },
      { entity: 'client_prices', entityId: 'anna:tea', operation: 'upsert', payload: rows[0] },
    ]);
  });

  it('lists active products by name with SKU and unit, a missing unit as null', async () => {
    for (const productId of ['tea', 'cocoa', 'gone']) await upsertClientPrice({ clientId: 'anna', businessId: 'b1', productId, price: 3 });
    await upsertClientPrice({ clientId: 'boris', businessId: 'b1', productId: 'tea', price: 4 });
    const prices = await listClientPrices('anna');
    expect(prices.map((p) => [p.productName, p.sku, p.unitShortName, p.price])).toEqual([
      ['Cocoa', '', null, 3],
      ['Tea', 'T-1', 'шт', 3],
    ]);
  });

  it('deleting queues the delete under both ids; an unknown id deletes and queues nothing', async () => {
    await upsertClientPrice({ clientId: 'anna', businessId: 'b1', productId: 'tea', price: 10 });
    const [{ id }] = await listClientPrices('anna');
    (await takeQueued());
    await deleteClientPrice('unknown');
    expect(await takeQueued()).toEqual([]);
    await deleteClientPrice(id);
    expect(await count('client_prices')).toBe(0);
    expect(await takeQueued()).toEqual([{ entity: 'client_prices', entityId: 'anna:tea', operation: 'delete', payload: { id: 'anna:tea' } }]);
  });

  it.each([
    ['a negative price', { productId: 'tea', price: -1 }],
    ['a price that is not a number', { productId: 'tea', price: Number.NaN }],
    ['an unknown product', { productId: 'nothing', price: 5 }],
  ])('%s is refused with nothing written or queued', async (_name, input) => {
    await expect(upsertClientPrice({ clientId: 'anna', businessId: 'b1', ...input })).rejects.toThrow();
    expect(await count('client_prices')).toBe(0);
    expect(await takeQueued()).toEqual([]);
  });
});

describe('payments', () => {
  it('are listed newest first and queued as stored, the note trimmed or null', async () => {
    const early = await addClientPayment({ clientId: 'anna', businessId: 'b1', amount: 100, paidAt: '2026-01-05', note: '  cash ' });
    const late = await addClientPayment({ clientId: 'anna', businessId: 'b1', amount: 50.25, paidAt: '2026-02-01', note: '   ' });
    expect((await listClientPayments('anna')).map((p) => [p.id, p.amount, p.paidAt, p.note])).toEqual([
      [late, 50.25, '2026-02-01', null],
      [early, 100, '2026-01-05', 'cash'],
    ]);
    const rows = await stored('SELECT * FROM client_payments ORDER BY paid_at');
    expect(await takeQueued()).toEqual(rows.map((payload) => ({ entity: 'client_payments', entityId: payload.id, operation: 'upsert', payload })));
    await deleteClientPayment(early);
    expect(await takeQueued()).toEqual([{ entity: 'client_payments', entityId: early, operation: 'delete', payload: { id: early } }]);
  });

  it.each([
    ['a zero amount', 0, '2026-01-05', 'amount'],
    ['a negative amount', -5, '2026-01-05', 'amount'],
    ['an amount that is not a number', Number.NaN, '2026-01-05', 'amount'],
    ['an infinite amount', Number.POSITIVE_INFINITY, '2026-01-05', 'amount'],
    ['an amount given as text', '10' as unknown as number, '2026-01-05', 'amount'],
    ['a day that does not exist', 10, '2026-02-30', 'paidAt'],
    ['no date', 10, '', 'paidAt'],
    ['a date and time', 10, '2026-01-05T10:00:00Z', 'paidAt'],
  ])('%s is refused with a message and nothing written or queued', async (_name, amount, paidAt, field) => {
    const refusal = addClientPayment({ clientId: 'anna', businessId: 'b1', amount, paidAt });
    await expect(refusal).rejects.toBeInstanceOf(InputError);
    await expect(refusal).rejects.toMatchObject({ field, message: expect.stringMatching(/amount|date/) });
    expect(await count('client_payments')).toBe(0);
    expect(await takeQueued()).toEqual([]);
  });
});

describe('comments', () => {
  it('are listed newest first, written by "owner" unless named, and deleted with the delete queued', async () => {
    const first = await addClientComment({ clientId: 'anna', businessId: 'b1', body: 'Line one\nLine two' });
    await new Promise((resolve) => setTimeout(resolve, 5));
    const second = await addClientComment({ clientId: 'anna', businessId: 'b1', body: ' Called ', createdBy: 'member-7' });
    expect((await listClientComments('anna')).map((c) => [c.id, c.body, c.createdBy])).toEqual([
      [second, 'Called', 'member-7'],
      [first, 'Line one\nLine two', 'owner'],
    ]);
    expect((await takeQueued()).map((op) => op.payload.created_by)).toEqual(['owner', 'member-7']);
    await deleteClientComment(first);
    expect(await takeQueued()).toEqual([{ entity: 'client_comments', entityId: first, operation: 'delete', payload: { id: first } }]);
    await expect(addClientComment({ clientId: 'anna', businessId: 'b1', body: ' ' })).rejects.toThrow();
    expect(await count('client_comments')).toBe(1);
  });
});

describe("a client's orders", () => {
  it('are its own issues, newest first, even when 200 newer issues of other clients follow', async () => {
    const db = await getDb();
    const doc = (id: string, type: string, client: string | null, at: string) =>
      db.execute("INSERT INTO stock_operations (id, business_id, type, warehouse_id, counterparty_id, document_number, operated_at, created_at, updated_at) VALUES (?, 'b1', ?, 'w1', ?, ?, ?, ?, ?)", [
        id,
        type,
        client,
        id.toUpperCase(),
        at,
        at,
        at,
      ]);
    await doc('old', 'out', 'anna', '2025-01-01T00:00:00.000Z');
    await db.execute("INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES ('i1', 'old', 'tea', 2, 1.5), ('i2', 'old', 'gone', 1, 7)");
    await doc('received', 'in', 'anna', '2025-06-01T00:00:00.000Z');
    await doc('newer', 'out', 'anna', '2025-03-01T00:00:00.000Z');
    await db.batch(Array.from({ length: 201 }, (_, i) => ({
      sql: "INSERT INTO stock_operations (id, business_id, type, warehouse_id, counterparty_id, created_at, updated_at) VALUES (?, 'b1', 'out', 'w1', 'boris', '2026-01-01', '2026-01-01')",
      values: [`boris-${i}`],
    })));
    const orders = await listClientOrders('b1', 'anna');
    expect(orders.map((o) => [o.documentNumber, o.warehouseName, o.itemsCount, o.totalAmount])).toEqual([
      ['NEWER', 'Main', 0, 0],
      ['OLD', 'Main', 2, 10],
    ]);
    expect(await listClientOrders('b1', 'boris')).toHaveLength(200);
  });
});
