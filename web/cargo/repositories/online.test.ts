import { beforeEach, describe, expect, it, vi } from 'vitest';
import { apiClient } from '@/account/api/apiClient';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { freshDevice, signInAs, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { getDb } from '../../../tests/unit/testDb';
import { emptyOutboxTable, outboxOperations } from '../../../tests/unit/signedInOutbox';
import { createCargoOrder, deleteCargoOrder, getCargoOrderDetail, updateCargoOrder } from './index';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let server: FakeSyncServer;
let accountNo = 0;
let businessId: string;
withFakeSyncServer((started) => (server = started));

const T = '2026-02-01T10:00:00.000Z';
const serverOrder = (id: string, fields: Record<string, unknown> = {}) => ({
  id, businessId, orderNumber: 'CRG-007', recipientName: 'С сервера', recipientAddress: 'Абая 1', status: 'assigned', source: 'manual',
  shippingCost: 0, codAmount: 0, createdAt: T, updatedAt: T, ...fields,
});

function seedServer(id: string, fields: Record<string, unknown> = {}) {
  server.pushFromDevice(businessId, 'device-B', [
    { opId: `o-${id}-${Math.random()}`, entity: 'cargo_orders', entityId: id, operation: 'upsert', payload: serverOrder(id, fields) },
    { opId: `i-${id}`, entity: 'cargo_order_items', entityId: `${id}-i1`, operation: 'upsert', payload: { id: `${id}-i1`, orderId: id, businessId, name: 'Коробка', qty: 2 } },
    { opId: `h-${id}`, entity: 'cargo_status_history', entityId: `${id}-h1`, operation: 'upsert', payload: { id: `${id}-h1`, orderId: id, businessId, status: 'assigned', createdAt: T } },
  ]);
}

const pendingOps = async () => (await outboxOperations()).map((op) => [op.entity, op.operation, op.entityId]);
const localOrder = async (id: string) => (await (await getDb()).select<Record<string, unknown>>('SELECT * FROM cargo_orders WHERE id = ?', [id]))[0];

beforeEach(async () => {
  const email = `cargo${++accountNo}@example.test`;
  businessId = server.createAccount({ email, password: 'secret123' }).businessId;
  await freshDevice({ id: businessId });
  signInAs(server, email);
  apiClient.defaults.baseURL = server.url;
});

describe('the order detail online', () => {
  it('writes the server copy through, dropping fields the tables do not know, and queues nothing', async () => {
    const id = 'order-1';
    seedServer(id);
    server.fault({ method: 'GET', path: `/cargo/orders/${id}`, status: 200, times: 1, body: { ...serverOrder(id), driver: { name: 'x' }, driverName: 'x', loyaltyTier: 'gold', items: [{ id: 'i9', name: 'Пакет', qty: 1, businessId }], statusHistory: [] } });
    const detail = await getCargoOrderDetail(id);
    expect(detail.items.map((item) => [item.name, item.orderId])).toEqual([['Пакет', id]]);
    expect(await localOrder(id)).toMatchObject({ recipient_name: 'С сервера', status: 'assigned' });
    expect((await pendingOps())).toEqual([]);
  });

  it('served from the log: items and history in order', async () => {
    seedServer('order-2');
    const detail = await getCargoOrderDetail('order-2');
    expect(detail.items.map((item) => item.name)).toEqual(['Коробка']);
    expect(detail.statusHistory.map((change) => change.status)).toEqual(['assigned']);
  });

  it('keeps a local order with a change still waiting to be sent, and refuses an answer for another order', async () => {
    server.fault({ method: 'POST', path: '/sync/push', status: 500 });
    const id = await createCargoOrder({ businessId, orderNumber: 'CRG-001', recipientName: 'Локально', recipientAddress: 'Здесь' });
    await updateCargoOrder(id, { notes: 'ждёт отправки' });
    seedServer(id, { updatedAt: '2099-01-01T00:00:00.000Z' });
    await getCargoOrderDetail(id);
    expect(await localOrder(id)).toMatchObject({ recipient_name: 'Локально', notes: 'ждёт отправки' });

    server.fault({ method: 'GET', path: '/cargo/orders/other', status: 200, body: serverOrder('someone-else') });
    await getCargoOrderDetail('other');
    expect(await localOrder('someone-else')).toBeUndefined();
  });

  it('an older server copy does not overwrite a newer local order', async () => {
    const id = 'order-3';
    seedServer(id, { updatedAt: T });
    await getCargoOrderDetail(id);
    await (await getDb()).execute("UPDATE cargo_orders SET recipient_name = 'Новее', updated_at = '2026-03-01T00:00:00.000Z' WHERE id = ?", [id]);
    await getCargoOrderDetail(id);
    expect(await localOrder(id)).toMatchObject({ recipient_name: 'Новее' });
  });

  it('an unreachable server falls back to the local rows', async () => {
    const id = await createCargoOrder({ businessId, orderNumber: 'CRG-001', recipientName: 'Л', recipientAddress: 'А' });
    apiClient.defaults.baseURL = 'http://127.0.0.1:9/api/v1';
    const detail = await getCargoOrderDetail(id);
    expect(detail.statusHistory.map((change) => [change.status, change.notes])).toEqual([['pending', 'Заказ создан']]);
  });
});

describe('deleting an order online', () => {
  const localOrderOnly = async () => {
    const id = await createCargoOrder({ businessId, orderNumber: 'CRG-001', recipientName: 'Л', recipientAddress: 'А' });
    server.fault({ method: 'POST', path: '/sync/push', status: 500 });
    await emptyOutboxTable();
    return id;
  };

  it('the server deletes it first; the local rows go too, nothing queued', async () => {
    const id = 'order-9';
    seedServer(id);
    await getCargoOrderDetail(id);
    await deleteCargoOrder(id);
    expect(await localOrder(id)).toBeUndefined();
    expect((await pendingOps())).toEqual([]);
    expect(server.requestsTo(`/cargo/orders/${id}`, 'DELETE').map((r) => r.status)).toEqual([200]);
    expect(await getCargoOrderDetail(id).then(() => server.requestsTo(`/cargo/orders/${id}`, 'GET').at(-1)?.status)).toBe(404);
  });

  it('a refusal shows the server message and keeps the order', async () => {
    const id = await localOrderOnly();
    server.fault({ method: 'DELETE', path: `/cargo/orders/${id}`, status: 403, body: { message: 'Нет права удалять заказы' } });
    await expect(deleteCargoOrder(id)).rejects.toThrow('Нет права удалять заказы');
    expect(await localOrder(id)).toBeDefined();
    expect((await pendingOps())).toEqual([]);
  });

  it.each([
    ['not on the server', 404],
    ['a server fault', 500],
    ['a rate limit', 429],
    ['no network', 0],
  ])('%s falls back to the local delete, queued', async (_name, status) => {
    const id = await localOrderOnly();
    if (status === 0) apiClient.defaults.baseURL = 'http://127.0.0.1:9/api/v1';
    else server.fault({ method: 'DELETE', path: `/cargo/orders/${id}`, status });
    await deleteCargoOrder(id);
    expect(await localOrder(id)).toBeUndefined();
    expect((await pendingOps())).toEqual([['cargo_orders', 'delete', id]]);
  });
});
