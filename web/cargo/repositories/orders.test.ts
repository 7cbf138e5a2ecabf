import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { DbHandle } from '@/db/types';
import { runMigrations } from '@/db/migrations/runner';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { insertBusiness } from '../../../tests/unit/fixtureRows';
import { signIn, takeQueued } from '../../../tests/unit/signedInOutbox';
import { CARGO_ORDER_STATUSES, type CargoOrderStatus } from '../types';
import { CARGO_STATUS_TRANSITIONS } from '../rules/statusMachine';
import {
  countPendingIncomingOrders,
  createCargoDriver,
  createCargoOrder,
  createCargoVehicle,
  deleteCargoDriver,
  deleteCargoOrder,
  deleteCargoVehicle,
  getCargoDashboardStats,
  getCargoOrderDetail,
  getCargoStats,
  listCargoDrivers,
  listCargoOrders,
  listCargoVehicles,
  nextCargoOrderNumber,
  replaceCargoOrderItems,
  saveCargoProof,
  setCargoOrderStatus,
  updateCargoOrder,
} from './index';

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

const order = (fields: Partial<Parameters<typeof createCargoOrder>[0]> = {}) =>
  createCargoOrder({ businessId: B, orderNumber: 'CRG-001', recipientName: 'Айгерим', recipientAddress: 'Абая 1', ...fields });

// An order moved straight to the status in the database, with a driver of 4 deliveries.
async function orderIn(status: CargoOrderStatus) {
  const driverId = await createCargoDriver({ businessId: B, name: 'Ерлан' });
  await db.execute('UPDATE cargo_drivers SET total_deliveries = 4 WHERE id = ?', [driverId]);
  const id = await order({ driverId });
  await db.execute('UPDATE cargo_orders SET status = ? WHERE id = ?', [status, id]);
  await takeQueued();
  return { id, driverId };
}

const rowOf = async (table: string, id: string) => (await db.select<Record<string, unknown>>(`SELECT * FROM ${table} WHERE id = ?`, [id]))[0];

describe('orders', () => {
  it.each([
    ['with a driver', true, 'assigned'],
    ['without a driver', false, 'pending'],
  ])('created %s: status and first history row in one write, both queued whole', async (_name, withDriver, status) => {
    const driverId = withDriver ? await createCargoDriver({ businessId: B, name: 'Ерлан' }) : null;
    await takeQueued();
    const id = await order({ driverId });
    const queued = (await takeQueued());
    expect(queued.map((op) => op.entity)).toEqual(['cargo_orders', 'cargo_status_history']);
    expect(queued[0].payload).toEqual(await rowOf('cargo_orders', id));
    expect(queued[0].payload).toMatchObject({ status, shipping_cost: 0, cod_amount: 0, source: 'manual' });
    expect(queued[1].payload).toMatchObject({ order_id: id, status, notes: 'Заказ создан' });
  });

  it('an update queues the whole row read back and never changes the status', async () => {
    const id = await order();
    const driverId = await createCargoDriver({ businessId: B, name: 'Ерлан' });
    await takeQueued();
    await updateCargoOrder(id, { driverId, notes: null, shippingCost: 1500 });
    const [op] = (await takeQueued());
    expect(op.payload).toEqual(await rowOf('cargo_orders', id));
    expect(op.payload).toMatchObject({ driver_id: driverId, status: 'pending', shipping_cost: 1500 });
  });

  it('a failing write leaves nothing and queues nothing', async () => {
    await expect(order({ recipientName: null as unknown as string })).rejects.toThrow();
    expect(await db.select('SELECT id FROM cargo_orders')).toEqual([]);
    expect(await db.select('SELECT id FROM cargo_status_history')).toEqual([]);
    expect((await takeQueued())).toEqual([]);
  });

  const pairs = CARGO_ORDER_STATUSES.flatMap((from) => CARGO_ORDER_STATUSES.map((to) => [from, to, CARGO_STATUS_TRANSITIONS[from].includes(to)] as const));

  it.each(pairs)('%s -> %s allowed: %s', async (from, to, allowed) => {
    const { id, driverId } = await orderIn(from);
    const before = await rowOf('cargo_orders', id);
    const change = setCargoOrderStatus(id, B, to, 'причина');
    if (!allowed) {
      await expect(change).rejects.toThrow(`"${from}" cannot become "${to}"`);
      expect(await rowOf('cargo_orders', id)).toEqual(before);
      expect((await takeQueued())).toEqual([]);
      return;
    }
    await change;
    const after = await rowOf('cargo_orders', id);
    const driver = await rowOf('cargo_drivers', driverId);
    expect(after.status).toBe(to);
    expect(after.picked_up_at).toBe(to === 'picked_up' ? after.updated_at : null);
    expect(after.delivered_at).toBe(to === 'delivered' ? after.updated_at : null);
    const history = await db.select<Record<string, unknown>>('SELECT status, notes, created_at FROM cargo_status_history WHERE order_id = ? ORDER BY rowid', [id]);
    expect(history.at(-1)).toEqual({ status: to, notes: 'причина', created_at: after.updated_at });
    const driverStatus = ['picked_up', 'in_transit'].includes(to) ? 'on_delivery' : 'active';
    expect(driver).toMatchObject({ status: driverStatus, total_deliveries: to === 'delivered' ? 5 : 4 });
    const queued = (await takeQueued());
    expect(queued.map((op) => op.entity)).toEqual(['cargo_orders', 'cargo_status_history', ...(to === 'assigned' ? [] : ['cargo_drivers'])]);
    expect(queued[0].payload).toEqual(after);
    if (to !== 'assigned') expect(queued[2].payload).toEqual(driver);
  });

  it('an in-transit order later leaves the picked-up time as it was', async () => {
    const { id } = await orderIn('assigned');
    await setCargoOrderStatus(id, B, 'picked_up');
    const picked = (await rowOf('cargo_orders', id)).picked_up_at;
    await new Promise((resolve) => setTimeout(resolve, 5));
    await setCargoOrderStatus(id, B, 'in_transit');
    expect(await rowOf('cargo_orders', id)).toMatchObject({ picked_up_at: picked, delivered_at: null, status: 'in_transit' });
  });

  it('a driver with another order in transit stays on delivery when one is delivered; an inactive one stays inactive', async () => {
    const { id, driverId } = await orderIn('in_transit');
    const other = await order({ driverId });
    await db.execute("UPDATE cargo_orders SET status = 'in_transit' WHERE id = ?", [other]);
    await setCargoOrderStatus(id, B, 'delivered');
    expect(await rowOf('cargo_drivers', driverId)).toMatchObject({ status: 'on_delivery', total_deliveries: 5 });
    await db.execute("UPDATE cargo_drivers SET status = 'inactive' WHERE id = ?", [driverId]);
    await setCargoOrderStatus(other, B, 'failed', 'нет дома');
    expect(await rowOf('cargo_drivers', driverId)).toMatchObject({ status: 'inactive', total_deliveries: 5 });
  });

  it('items are replaced in one write: the old ones queued as deletes, the new ones whole, listed and counted in order', async () => {
    const id = await order();
    await replaceCargoOrderItems(id, B, [{ name: 'Коробка', qty: 2 }]);
    const [first] = await db.select<{ id: string }>('SELECT id FROM cargo_order_items');
    await takeQueued();
    await replaceCargoOrderItems(id, B, [{ name: 'Б', qty: 1, weightKg: 2.5 }, { name: 'А', qty: 3 }]);
    const queued = (await takeQueued());
    expect(queued[0]).toEqual({ entity: 'cargo_order_items', entityId: first.id, operation: 'delete', payload: { id: first.id } });
    expect(queued.slice(1).map((op) => op.payload.name)).toEqual(['Б', 'А']);
    const detail = await getCargoOrderDetail(id);
    expect(detail.items.map((item) => [item.name, item.qty, item.weightKg])).toEqual([['Б', 1, 2.5], ['А', 3, null]]);
    expect((await listCargoOrders(B))[0].itemsCount).toBe(2);
  });

  it('deleting an order offline removes it with its items and history, queueing its delete', async () => {
    const id = await order();
    await replaceCargoOrderItems(id, B, [{ name: 'Коробка', qty: 1 }]);
    await takeQueued();
    await deleteCargoOrder(id);
    expect((await takeQueued())).toEqual([{ entity: 'cargo_orders', entityId: id, operation: 'delete', payload: { id } }]);
    for (const table of ['cargo_orders', 'cargo_order_items', 'cargo_status_history']) expect(await db.select(`SELECT 1 FROM ${table}`)).toEqual([]);
  });

  it('a proof must be an image; the list carries only whether one is stored, the detail the photo', async () => {
    const id = await order();
    await expect(saveCargoProof(id, 'javascript:alert(1)')).rejects.toThrow('not an image');
    const photo = 'data:image/png;base64,iVBORw0KGgo=';
    await saveCargoProof(id, photo, 'у двери');
    expect(await listCargoOrders(B)).toMatchObject([{ hasProof: true, deliveryNote: 'у двери' }]);
    expect((await listCargoOrders(B))[0]).not.toHaveProperty('proofPhoto');
    expect((await getCargoOrderDetail(id)).proofPhoto).toBe(photo);
    await saveCargoProof(id, null);
    expect(await listCargoOrders(B)).toMatchObject([{ hasProof: false, deliveryNote: 'у двери' }]);
  });
});

describe('numbers and figures', () => {
  it.each([
    ['no orders', [], 'CRG-001'],
    ['the largest plus one, after a deletion too', ['CRG-001', 'CRG-003'], 'CRG-004'],
    ['other numbers do not count', ['SH-900', 'CRG-12x', 'CRG-041'], 'CRG-042'],
    ['past three digits', ['CRG-999'], 'CRG-1000'],
  ])('%s', async (_name, numbers, next) => {
    for (const orderNumber of numbers) await order({ orderNumber });
    await createCargoOrder({ businessId: 'other', orderNumber: 'CRG-500', recipientName: 'x', recipientAddress: 'y' });
    expect(await nextCargoOrderNumber(B)).toBe(next);
  });

  it('the figures over an order of every status, money summed exactly', async () => {
    const driver = await createCargoDriver({ businessId: B, name: 'Д' });
    await createCargoDriver({ businessId: B, name: 'Off', status: 'inactive' });
    await createCargoVehicle({ businessId: B, name: 'Газель', plate: 'A1', type: 'van' });
    await createCargoVehicle({ businessId: B, name: 'Ремонт', plate: 'A2', type: 'van', status: 'maintenance' });
    for (const status of CARGO_ORDER_STATUSES) {
      const id = await order({ shippingCost: 0.1, codAmount: 0.2, driverId: status === 'pending' ? null : driver });
      await db.execute('UPDATE cargo_orders SET status = ?, delivered_at = ? WHERE id = ?', [status, status === 'delivered' ? new Date().toISOString() : null, id]);
    }
    const again = await order({ shippingCost: 0.2, codAmount: 0.1 });
    await db.execute("UPDATE cargo_orders SET status = 'delivered', delivered_at = '2000-01-01T00:00:00.000Z' WHERE id = ?", [again]);
    expect(await getCargoStats(B)).toEqual({
      totalOrders: 8, pending: 1, inProgress: 3, delivered: 2, failed: 1, totalRevenue: 0.3, totalCod: 0.3, activeDrivers: 1, activeVehicles: 1,
    });
    expect(await getCargoDashboardStats(B)).toEqual({ activeDeliveries: 3, pendingOrders: 1, todayDelivered: 1 });
    expect(await getCargoStats('none')).toEqual({
      totalOrders: 0, pending: 0, inProgress: 0, delivered: 0, failed: 0, totalRevenue: 0, totalCod: 0, activeDrivers: 0, activeVehicles: 0,
    });
  });

  it('incoming counts only pending shop and customer orders, and the incoming list filters by source before the limit', async () => {
    for (const [source, status] of [['shop', 'pending'], ['customer', 'pending'], ['shop', 'assigned'], ['manual', 'pending'], ['manual', 'pending']]) {
      const id = await order();
      await db.execute('UPDATE cargo_orders SET source = ?, status = ? WHERE id = ?', [source, status, id]);
    }
    expect(await countPendingIncomingOrders(B)).toBe(2);
    expect(await listCargoOrders(B, { status: 'pending', source: 'incoming', limit: 2 })).toHaveLength(2);
  });
});

describe('the list filters', () => {
  const realTz = process.env.TZ;
  afterEach(() => {
    process.env.TZ = realTz;
  });

  it.each([
    // Almaty is UTC+5: 15 March local runs from 14 March 19:00 to 15 March 19:00 UTC.
    ['Asia/Almaty', ['2026-03-14T19:00:00.000Z', '2026-03-15T18:59:59.999Z'], ['2026-03-14T18:59:59.999Z', '2026-03-15T19:00:00.000Z']],
    // New York is UTC-4 then: from 15 March 04:00 to 16 March 04:00 UTC.
    ['America/New_York', ['2026-03-15T04:00:00.000Z', '2026-03-16T03:59:59.500Z'], ['2026-03-15T03:59:59.999Z', '2026-03-16T04:00:00.000Z']],
  ])('one local day in %s holds its own instants only', async (tz, inside, outside) => {
    process.env.TZ = tz;
    for (const createdAt of [...inside, ...outside]) {
      const id = await order({ orderNumber: createdAt });
      await db.execute('UPDATE cargo_orders SET created_at = ? WHERE id = ?', [createdAt, id]);
    }
    const listed = await listCargoOrders(B, { dateFrom: '2026-03-15', dateTo: '2026-03-15' });
    expect(listed.map((o) => o.orderNumber).sort()).toEqual([...inside].sort());
  });

  it('search finds Cyrillic text in any case, and status and driver narrow the list', async () => {
    const driverId = await createCargoDriver({ businessId: B, name: 'Д' });
    await order({ orderNumber: 'CRG-001', recipientName: 'Жанна Ахметова' });
    await order({ orderNumber: 'CRG-002', recipientName: 'Пётр', recipientAddress: 'ул. ЖЕЛТОКСАН', driverId });
    await order({ orderNumber: 'CRG-003', recipientName: '100% Ivan' });
    const numbers = async (filters: Parameters<typeof listCargoOrders>[1]) => (await listCargoOrders(B, filters)).map((o) => o.orderNumber).sort();
    expect(await numbers({ search: 'ЖАННА' })).toEqual(['CRG-001']);
    expect(await numbers({ search: 'желтоксан' })).toEqual(['CRG-002']);
    expect(await numbers({ search: '%' })).toEqual(['CRG-003']);
    expect(await numbers({ status: 'assigned' })).toEqual(['CRG-002']);
    expect(await numbers({ driverId })).toEqual(['CRG-002']);
    expect(await numbers({ status: '', driverId: '', search: ' ' })).toEqual(['CRG-001', 'CRG-002', 'CRG-003']);
  });
});

describe('vehicles and drivers', () => {
  it('a vehicle shared by two drivers is listed once; its deletion queues the drivers and orders it cleared', async () => {
    const vehicleId = await createCargoVehicle({ businessId: B, name: 'Газель', plate: 'A 1', type: 'van' });
    const a = await createCargoDriver({ businessId: B, name: 'Борис', vehicleId });
    await createCargoDriver({ businessId: B, name: 'Алия', vehicleId });
    const orderId = await order({ driverId: a, vehicleId });
    await db.execute("INSERT INTO cargo_maintenance (id, vehicle_id, business_id, service_date, created_at) VALUES ('m1', ?, ?, '2026-01-01', '2026-01-01')", [vehicleId, B]);
    expect(await listCargoVehicles(B)).toMatchObject([{ id: vehicleId, assignedDriverName: 'Алия' }]);
    await takeQueued();

    await deleteCargoVehicle(vehicleId);
    const queued = (await takeQueued());
    expect(queued.filter((op) => op.operation === 'upsert').map((op) => [op.entity, op.payload.vehicle_id])).toEqual([
      ['cargo_drivers', null], ['cargo_drivers', null], ['cargo_orders', null],
    ]);
    expect(queued.filter((op) => op.operation === 'delete').map((op) => [op.entity, op.entityId])).toEqual([['cargo_maintenance', 'm1'], ['cargo_vehicles', vehicleId]]);
    expect(await listCargoDrivers(B)).toMatchObject([{ vehicleId: null, vehicleName: null }, { vehicleId: null }]);

    await deleteCargoDriver(a);
    expect((await takeQueued()).map((op) => [op.entity, op.operation, op.payload.driver_id])).toEqual([['cargo_orders', 'upsert', null], ['cargo_drivers', 'delete', undefined]]);
    expect(await rowOf('cargo_orders', orderId)).toMatchObject({ driver_id: null, vehicle_id: null });
  });
});
