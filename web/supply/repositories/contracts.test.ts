import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb } from '../../../tests/unit/testDb';
import { seedSupplyDb } from '../../../tests/unit/supplyFixture';
import { signIn, takeQueued } from '../../../tests/unit/signedInOutbox';
import type { NewSupplyContract } from '../types';
import { createSupplyContract, deleteSupplyContract, listSupplyContracts, updateSupplyContract } from './contracts';
import { listSupplyContractItems, replaceSupplyContractItems } from './items';
import { addSupplyPayment, deleteSupplyPayment, listSupplyPayments } from './payments';
import { createSupplySchedule, deleteSupplySchedule, listSupplySchedules, setSupplyScheduleStatus } from './schedules';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const NEW: NewSupplyContract = { businessId: 'b1', counterpartyId: 'alfa', name: 'Supply No. 1', status: 'active', paymentTermsDays: 14, note: null };
const count = async (table: string) => (await (await getDb()).select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table}`))[0].n;

beforeEach(async () => {
  await seedSupplyDb();
  signIn();
});

describe('contracts', () => {
  it.each([
    ['no business', { businessId: ' ' }, 'Не указан бизнес'],
    ['no client', { counterpartyId: '' }, 'Не указан контрагент'],
    ['a blank name', { name: '  ' }, 'Укажите название договора'],
    ['an unknown status', { status: 'open' }, 'Некорректный статус договора'],
    ['negative payment terms', { paymentTermsDays: -1 }, 'Срок оплаты не может быть отрицательным'],
    ['payment terms that are no number', { paymentTermsDays: Number.NaN }, 'Срок оплаты не может быть отрицательным'],
    ['a client of another business', { counterpartyId: 'foreign' }, 'Контрагент не найден'],
  ])('refuse %s and write nothing', async (_name, change, message) => {
    await expect(createSupplyContract({ ...NEW, ...change } as NewSupplyContract)).rejects.toThrow(message);
    expect(await count('supply_contracts')).toBe(0);
    expect(await takeQueued()).toEqual([]);
  });

  it('are listed active first, then ended, then paused, newest first within a status', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    try {
      const made: string[] = [];
      for (const [name, status, day] of [
        ['paused old', 'paused', '2026-01-01'],
        ['active old', 'active', '2026-01-02'],
        ['ended', 'ended', '2026-01-03'],
        ['active new', 'active', '2026-01-04'],
      ] as const) {
        vi.setSystemTime(new Date(`${day}T10:00:00Z`));
        made.push(await createSupplyContract({ ...NEW, name, status }));
      }
      expect((await listSupplyContracts('b1')).map((c) => c.name)).toEqual(['active new', 'active old', 'ended', 'paused old']);
      expect(await listSupplyContracts('b2')).toEqual([]);
    } finally {
      vi.useRealTimers();
    }
  });

  it('queue the row as inserted and, on an update, the whole row as read back', async () => {
    const id = await createSupplyContract({ ...NEW, note: 'first' });
    const [created] = (await takeQueued());
    expect(created).toMatchObject({ entity: 'supply_contracts', entityId: id, operation: 'upsert' });
    expect(Object.keys(created.payload).sort()).toEqual(['business_id', 'counterparty_id', 'created_at', 'id', 'name', 'note', 'payment_terms_days', 'status', 'updated_at']);

    await updateSupplyContract(id, { name: '  Renamed ', paymentTermsDays: 30 });
    const [updated] = (await takeQueued());
    const [stored] = await (await getDb()).select<Record<string, unknown>>('SELECT * FROM supply_contracts WHERE id = ?', [id]);
    expect(updated.payload).toEqual(stored);
    expect(stored).toMatchObject({ name: 'Renamed', payment_terms_days: 30, note: 'first', counterparty_id: 'alfa', status: 'active' });

    await updateSupplyContract(id, {});
    expect(await takeQueued()).toEqual([]);
    await updateSupplyContract(id, { note: null, status: 'paused' });
    expect((await takeQueued())[0].payload).toMatchObject({ note: null, status: 'paused', name: 'Renamed' });
  });

  it.each([
    ['a blank name', { name: '' }, 'Укажите название договора'],
    ['an unknown status', { status: 'closed' }, 'Некорректный статус договора'],
    ['negative payment terms', { paymentTermsDays: -3 }, 'Срок оплаты не может быть отрицательным'],
    ['a client of another business', { counterpartyId: 'foreign' }, 'Контрагент не найден'],
  ])('refuse an update with %s and change nothing', async (_name, patch, message) => {
    const id = await createSupplyContract(NEW);
    (await takeQueued());
    await expect(updateSupplyContract(id, patch as never)).rejects.toThrow(message);
    expect((await listSupplyContracts('b1'))[0]).toMatchObject({ name: NEW.name, status: 'active', paymentTermsDays: 14, counterpartyId: 'alfa' });
    expect(await takeQueued()).toEqual([]);
  });

  it('are deleted with their payments, deliveries and items, queued in that order and the contract last; receipts stay', async () => {
    const id = await createSupplyContract(NEW);
    await replaceSupplyContractItems(id, [{ productId: 'milk', agreedPrice: 1, minQty: 1 }]);
    const schedule = await createSupplySchedule({ contractId: id, plannedDate: '2026-05-01', note: null });
    await addSupplyPayment({ contractId: id, amount: 5, paidAt: '2026-05-02', note: null });
    const db = await getDb();
    await db.execute("INSERT INTO stock_operations (id, business_id, type, warehouse_id, created_at, updated_at) VALUES ('op', 'b1', 'in', 'w1', 't', 't')");
    await db.execute("UPDATE supply_schedules SET status = 'completed', operation_id = 'op' WHERE id = ?", [schedule]);
    (await takeQueued());

    await deleteSupplyContract(id);
    expect((await takeQueued()).map(({ entity, operation }) => `${operation} ${entity}`)).toEqual([
      'delete supply_payments',
      'delete supply_schedules',
      'delete supply_contract_items',
      'delete supply_contracts',
    ]);
    for (const table of ['supply_contracts', 'supply_contract_items', 'supply_schedules', 'supply_payments']) expect(await count(table)).toBe(0);
    expect(await count('stock_operations')).toBe(1);
    await expect(deleteSupplyContract(id)).rejects.toThrow('Договор не найден');
  });
});

describe('contract items', () => {
  let contractId = '';
  beforeEach(async () => {
    contractId = await createSupplyContract(NEW);
    (await takeQueued());
  });
  const stored = async () =>
    (await getDb()).select<{ id: string; product_id: string; agreed_price: number; min_qty: number }>(
      'SELECT id, product_id, agreed_price, min_qty FROM supply_contract_items WHERE contract_id = ? ORDER BY product_id',
      [contractId],
    );

  it('are replaced as a set: a product left out is deleted, one kept keeps its id, a new one is added', async () => {
    await replaceSupplyContractItems(contractId, [
      { productId: 'milk', agreedPrice: 10, minQty: 1 },
      { productId: 'bread', agreedPrice: 5, minQty: 2 },
    ]);
    const before = await stored();
    (await takeQueued());
    await replaceSupplyContractItems(contractId, [
      { productId: 'bread', agreedPrice: 6, minQty: 3 },
      { productId: 'water', agreedPrice: 1, minQty: 0.5 },
    ]);
    const after = await stored();
    expect(after.map(({ product_id, agreed_price, min_qty }) => [product_id, agreed_price, min_qty])).toEqual([
      ['bread', 6, 3],
      ['water', 1, 0.5],
    ]);
    expect(after[0].id).toBe(before.find((row) => row.product_id === 'bread')?.id);
    const queued = (await takeQueued());
    expect(queued.map(({ operation, entityId }) => [operation, entityId])).toEqual([
      ['delete', before.find((row) => row.product_id === 'milk')?.id],
      ['upsert', after[0].id],
      ['upsert', after[1].id],
    ]);
    expect(queued[1].payload).toEqual({ id: after[0].id, contract_id: contractId, product_id: 'bread', agreed_price: 6, min_qty: 3 });
  });

  it.each([
    ['a product twice', [{ productId: 'milk', agreedPrice: 1, minQty: 1 }, { productId: 'milk', agreedPrice: 2, minQty: 1 }], 'Товар не должен повторяться в договоре'],
    ['a minimum of 0', [{ productId: 'milk', agreedPrice: 1, minQty: 0 }], 'Минимальное количество должно быть больше 0'],
    ['a negative price', [{ productId: 'milk', agreedPrice: -1, minQty: 1 }], 'Цена договора не может быть отрицательной'],
    ['no product', [{ productId: '', agreedPrice: 1, minQty: 1 }], 'Не указан товар договора'],
  ])('refuse %s and change nothing', async (_name, items, message) => {
    await replaceSupplyContractItems(contractId, [{ productId: 'bread', agreedPrice: 5, minQty: 2 }]);
    const before = await stored();
    (await takeQueued());
    await expect(replaceSupplyContractItems(contractId, items)).rejects.toThrow(message);
    expect(await stored()).toEqual(before);
    expect(await takeQueued()).toEqual([]);
  });

  it('of an unknown contract are refused', async () => {
    await expect(replaceSupplyContractItems('nope', [])).rejects.toThrow('Договор не найден');
  });

  it('of archived products are not listed, still counted, and kept by an editor that does not show them', async () => {
    await replaceSupplyContractItems(contractId, [
      { productId: 'old', agreedPrice: 9, minQty: 1 },
      { productId: 'milk', agreedPrice: 1, minQty: 1 },
    ]);
    expect((await listSupplyContractItems(contractId)).map((item) => [item.productName, item.sku, item.unitShortName])).toEqual([['Milk', 'MILK', 'шт']]);
    expect((await listSupplyContracts('b1'))[0].itemsCount).toBe(2);

    await replaceSupplyContractItems(contractId, [{ productId: 'milk', agreedPrice: 2, minQty: 1 }], { keepArchived: true });
    expect((await stored()).map((row) => [row.product_id, row.agreed_price])).toEqual([['milk', 2], ['old', 9]]);
    await replaceSupplyContractItems(contractId, [{ productId: 'milk', agreedPrice: 2, minQty: 1 }]);
    expect((await stored()).map((row) => row.product_id)).toEqual(['milk']);
  });
});

describe('deliveries', () => {
  let contractId = '';
  beforeEach(async () => {
    contractId = await createSupplyContract(NEW);
    (await takeQueued());
  });

  it.each(['2026-2-5', '2026-13-45', '2026-02-30', '', '05.02.2026'])('refuse the planned date "%s"', async (plannedDate) => {
    await expect(createSupplySchedule({ contractId, plannedDate, note: null })).rejects.toThrow('Некорректная дата поставки');
    expect(await count('supply_schedules')).toBe(0);
  });

  it('are planned for a known contract only, and listed by date within the filters', async () => {
    await expect(createSupplySchedule({ contractId: 'nope', plannedDate: '2026-05-01', note: null })).rejects.toThrow('Договор не найден');
    const other = await createSupplyContract({ ...NEW, counterpartyId: 'beta', name: 'Second' });
    for (const [contract, day] of [[contractId, '2026-05-03'], [other, '2026-05-01'], [contractId, '2026-05-02']]) {
      await createSupplySchedule({ contractId: contract, plannedDate: day, note: null });
    }
    expect((await listSupplySchedules('b1')).map((s) => [s.plannedDate, s.counterpartyName, s.contractName])).toEqual([
      ['2026-05-01', 'Beta LLC', 'Second'],
      ['2026-05-02', 'Alfa LLC', NEW.name],
      ['2026-05-03', 'Alfa LLC', NEW.name],
    ]);
    expect((await listSupplySchedules('', { contractId })).map((s) => s.plannedDate)).toEqual(['2026-05-02', '2026-05-03']);
    expect((await listSupplySchedules('b1', { fromDate: '2026-05-02', toDate: '2026-05-02' })).map((s) => s.plannedDate)).toEqual(['2026-05-02']);
    expect(await listSupplySchedules('b2')).toEqual([]);
  });

  it.each([
    { from: 'planned', to: 'cancelled', error: null },
    { from: 'cancelled', to: 'planned', error: null },
    { from: 'planned', to: 'completed', error: 'Поставку завершает только приёмка товара' },
    { from: 'completed', to: 'cancelled', error: 'Завершённую поставку нельзя вернуть в другой статус' },
    { from: 'completed', to: 'completed', error: 'Завершённую поставку нельзя вернуть в другой статус' },
    { from: 'planned', to: 'done', error: 'Некорректный статус поставки' },
  ])('change status from $from to $to: $error', async ({ from, to, error }) => {
    const id = await createSupplySchedule({ contractId, plannedDate: '2026-05-01', note: 'n' });
    await (await getDb()).execute("UPDATE supply_schedules SET status = ?, operation_id = CASE WHEN ? = 'completed' THEN 'op' END WHERE id = ?", [from, from, id]);
    (await takeQueued());
    const change = setSupplyScheduleStatus(id, to as never);
    if (error) {
      await expect(change).rejects.toThrow(error);
      expect((await listSupplySchedules('b1'))[0].status).toBe(from);
      expect(await takeQueued()).toEqual([]);
      return;
    }
    await change;
    const [row] = await (await getDb()).select<Record<string, unknown>>('SELECT * FROM supply_schedules WHERE id = ?', [id]);
    expect(row.status).toBe(to);
    expect(await takeQueued()).toEqual([{ entity: 'supply_schedules', entityId: id, operation: 'upsert', payload: row }]);
  });

  it('are deleted unless completed', async () => {
    const planned = await createSupplySchedule({ contractId, plannedDate: '2026-05-01', note: null });
    const completed = await createSupplySchedule({ contractId, plannedDate: '2026-05-02', note: null });
    await (await getDb()).execute("UPDATE supply_schedules SET status = 'completed' WHERE id = ?", [completed]);
    (await takeQueued());
    await expect(deleteSupplySchedule(completed)).rejects.toThrow('Завершённую поставку нельзя удалить');
    await deleteSupplySchedule(planned);
    expect(await takeQueued()).toEqual([{ entity: 'supply_schedules', entityId: planned, operation: 'delete', payload: { id: planned } }]);
    await expect(deleteSupplySchedule(planned)).rejects.toThrow('Поставка не найдена');
    await expect(setSupplyScheduleStatus(planned, 'cancelled')).rejects.toThrow('Поставка не найдена');
  });
});

describe('payments', () => {
  let contractId = '';
  beforeEach(async () => {
    contractId = await createSupplyContract(NEW);
    (await takeQueued());
  });

  it.each([
    ['0', { amount: 0 }, 'Сумма оплаты должна быть больше 0'],
    ['a negative amount', { amount: -5 }, 'Сумма оплаты должна быть больше 0'],
    ['no number', { amount: Number.NaN }, 'Сумма оплаты должна быть больше 0'],
    ['a date that is no day', { paidAt: '2026-04-31' }, 'Некорректная дата оплаты'],
    ['an unknown contract', { contractId: 'nope' }, 'Договор не найден'],
  ])('refuse %s', async (_name, change, message) => {
    await expect(addSupplyPayment({ contractId, amount: 10, paidAt: '2026-05-01', note: null, ...change })).rejects.toThrow(message);
    expect(await count('supply_payments')).toBe(0);
    expect(await takeQueued()).toEqual([]);
  });

  it('are listed newest first, a future one included, and deleted once', async () => {
    await addSupplyPayment({ contractId, amount: 10, paidAt: '2026-05-01', note: null });
    await addSupplyPayment({ contractId, amount: 2.5, paidAt: '2099-01-01', note: 'advance' });
    const payments = await listSupplyPayments(contractId);
    expect(payments.map((p) => [p.amount, p.paidAt, p.note])).toEqual([[2.5, '2099-01-01', 'advance'], [10, '2026-05-01', null]]);
    expect((await takeQueued()).map((op) => Object.keys(op.payload ?? {}).sort())).toEqual([
      ['amount', 'contract_id', 'created_at', 'id', 'note', 'paid_at'],
      ['amount', 'contract_id', 'created_at', 'id', 'note', 'paid_at'],
    ]);
    await deleteSupplyPayment(payments[0].id);
    await expect(deleteSupplyPayment(payments[0].id)).rejects.toThrow('Оплата не найдена');
    expect(await listSupplyPayments(contractId)).toHaveLength(1);
  });
});
