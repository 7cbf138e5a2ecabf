import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb } from '../../../tests/unit/testDb';
import { receiptLines, seedSupplyDb } from '../../../tests/unit/supplyFixture';
import { signIn, takeQueued } from '../../../tests/unit/signedInOutbox';
import type { SupplyReceiveInput } from '../types';
import { createSupplyContract } from './contracts';
import { receiveSupplyDelivery } from './receipt';
import { createSupplySchedule } from './schedules';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let scheduleId = '';
const receive = (change: Partial<SupplyReceiveInput> = {}) =>
  receiveSupplyDelivery({
    businessId: 'b1',
    scheduleId,
    warehouseId: 'w1',
    note: null,
    items: [
      { productId: 'milk', qty: 4, price: 2.5 },
      { productId: 'bread', qty: 0.5, price: 3 },
    ],
    ...change,
  });

const db = () => getDb();
const levels = async () => Object.fromEntries((await (await db()).select<{ product_id: string; qty: number }>("SELECT product_id, qty FROM stock_levels WHERE warehouse_id = 'w1'")).map((r) => [r.product_id, r.qty]));
const scheduleRow = async () => (await (await db()).select<Record<string, unknown>>('SELECT * FROM supply_schedules WHERE id = ?', [scheduleId]))[0];
const documents = async () => (await (await db()).select<{ n: number }>('SELECT COUNT(*) AS n FROM stock_operations'))[0].n;

beforeEach(async () => {
  await seedSupplyDb();
  signIn();
  const contractId = await createSupplyContract({ businessId: 'b1', counterpartyId: 'alfa', name: 'Milk deal', status: 'active', paymentTermsDays: 14, note: null });
  scheduleId = await createSupplySchedule({ contractId, plannedDate: '2026-05-01', note: null });
  (await takeQueued());
});

describe('receiving a delivery', () => {
  it('posts a receipt from the client into the warehouse, completes the delivery and queues it all after the receipt', async () => {
    const operationId = await receive();
    const [operation] = await (await db()).select<Record<string, unknown>>('SELECT type, warehouse_id, counterparty_id, note, document_number FROM stock_operations WHERE id = ?', [operationId]);
    expect(operation).toMatchObject({ type: 'in', warehouse_id: 'w1', counterparty_id: 'alfa', note: 'Поставка по договору: Milk deal' });
    expect(String(operation.document_number)).toMatch(/^ПРХ-/);
    expect(await receiptLines(operationId)).toEqual([
      { product_id: 'bread', qty: 0.5, price: 3 },
      { product_id: 'milk', qty: 4, price: 2.5 },
    ]);
    expect(await levels()).toEqual({ milk: 14, bread: 5.5, water: 48 });
    const schedule = await scheduleRow();
    expect(schedule).toMatchObject({ status: 'completed', operation_id: operationId });

    const queued = (await takeQueued());
    expect(queued.map((op) => op.entity)).toEqual(['stock_levels', 'stock_levels', 'stock_operations', 'stock_operation_items', 'stock_operation_items', 'supply_schedules']);
    expect(queued.at(-1)?.payload).toEqual(schedule);
  });

  it('keeps a typed note, trimmed', async () => {
    const operationId = await receive({ note: '  truck 7 ' });
    expect((await (await db()).select('SELECT note FROM stock_operations WHERE id = ?', [operationId]))[0]).toEqual({ note: 'truck 7' });
  });

  it.each([
    ['no business', { businessId: '' }, 'Не указан бизнес', 'businessId'],
    ['no delivery', { scheduleId: ' ' }, 'Не указана поставка', 'scheduleId'],
    ['no warehouse', { warehouseId: '' }, 'Не указан склад', 'warehouseId'],
    ['no lines', { items: [] }, 'Нет товаров для приёма', 'items'],
    ['a line without product', { items: [{ productId: '', qty: 1, price: 1 }] }, 'Не указан товар поставки', 'productId', 1],
    ['a quantity of 0', { items: [{ productId: 'milk', qty: 0, price: 1 }] }, 'Количество должно быть больше 0', 'qty', 1],
    ['a negative price', { items: [{ productId: 'milk', qty: 1, price: -1 }] }, 'Цена не может быть отрицательной', 'price', 1],
    ['an unknown delivery', { scheduleId: 'nope' }, 'Поставка не найдена', 'scheduleId'],
    ['a delivery of another business', { businessId: 'b2' }, 'Поставка не принадлежит текущему бизнесу', 'scheduleId'],
    ['a warehouse of another business', { warehouseId: 'elsewhere' }, 'Склад не найден', 'warehouseId'],
    ['a line whose product is missing', { items: [{ productId: 'milk', qty: 1, price: 1 }, { productId: 'gone', qty: 1, price: 1 }] }, 'Товар поставки не найден', 'productId'],
  ])('refuses %s and leaves everything as it was', async (_name, change, message, field, line?: number) => {
    await expect(receive(change)).rejects.toMatchObject({ name: 'InputError', message, field, line });
    expect(await documents()).toBe(0);
    expect(await levels()).toEqual({ milk: 10, bread: 5, water: 48 });
    expect(await scheduleRow()).toMatchObject({ status: 'planned', operation_id: null });
    expect(await takeQueued()).toEqual([]);
  });

  it.each(['completed', 'cancelled'])('refuses a %s delivery', async (status) => {
    await (await db()).execute('UPDATE supply_schedules SET status = ? WHERE id = ?', [status, scheduleId]);
    await expect(receive()).rejects.toThrow('Можно принять только запланированную поставку');
    expect(await levels()).toEqual({ milk: 10, bread: 5, water: 48 });
  });

  it('refuses the same delivery the second time', async () => {
    await receive();
    (await takeQueued());
    await expect(receive()).rejects.toThrow('Можно принять только запланированную поставку');
    expect(await documents()).toBe(1);
    expect(await levels()).toEqual({ milk: 14, bread: 5.5, water: 48 });
    expect(await takeQueued()).toEqual([]);
  });

  it('rolls the receipt back when completing the delivery fails after the stock was posted', async () => {
    await (await db()).execute("CREATE TRIGGER refuse_completion BEFORE UPDATE OF status ON supply_schedules BEGIN SELECT RAISE(ABORT, 'disk went away'); END");
    await expect(receive()).rejects.toThrow('disk went away');
    expect(await documents()).toBe(0);
    expect((await (await db()).select('SELECT COUNT(*) AS n FROM stock_operation_items'))[0]).toEqual({ n: 0 });
    expect(await levels()).toEqual({ milk: 10, bread: 5, water: 48 });
    expect(await scheduleRow()).toMatchObject({ status: 'planned' });
    expect(await takeQueued()).toEqual([]);
  });
});
