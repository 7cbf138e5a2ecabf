import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';
import type { DbHandle } from '@/db/types';
import { addDaysIsoDate } from '@/i18n/formatDate';
import {
  insertBusiness,
  insertCounterparty,
  insertProduct,
  insertReminder,
  insertStockLine,
  insertWarehouse,
  setStockLevel,
  utcDay,
} from '../../../../tests/unit/fixtureRows';
import { resetTestDb } from '../../../../tests/unit/testDb';
import { listDueReminders } from '@/crm';
import { loadNotifications } from './loadNotifications';

vi.mock('@/db/handle', () => import('../../../../tests/unit/testDb'));

const BIZ = 'biz-1';
let db: DbHandle;
let warehouse: string;

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  db = await getDb();
  await insertBusiness(db, BIZ);
  await insertBusiness(db, 'biz-2');
  warehouse = await insertWarehouse(db, BIZ, 'Основной');
});

async function lowStockProducts(count: number) {
  for (let i = 1; i <= count; i++) {
    const id = await insertProduct(db, BIZ, { name: `Low ${i}`, minStock: 10 });
    await setStockLevel(db, id, warehouse, i);
  }
}

async function batch(name: string, days: number, qty = 5) {
  const product = await insertProduct(db, BIZ, { name });
  await insertStockLine(db, BIZ, { type: 'in', warehouseId: warehouse, productId: product, qty, batchNumber: `B-${name}`, expiresAt: addDaysIsoDate(days) });
  return product;
}

describe('loadNotifications', () => {
  it('counts every item but lists at most six per group', async () => {
    await lowStockProducts(7);
    await batch('Old milk', -2);
    await batch('Old cheese', -5);
    const result = await loadNotifications(BIZ);
    expect(result.total).toBe(9);
    expect(result.lowStock).toHaveLength(6);
    expect(result.lowStock[0]).toMatchObject({ title: 'Low 1', detail: '1 шт · мин. 10' });
    expect(result.expiring.map((e) => [e.title, e.detail])).toEqual([
      ['Old cheese', 'просрочено · Основной'],
      ['Old milk', 'просрочено · Основной'],
    ]);
    expect(result.reminders).toEqual([]);
  });

  // A batch dated d local calendar days ahead has d days left at any hour of today.
  it.each([
    ['critical', 1, true],
    ['warning', 7, true],
    ['notice', 8, false],
    ['ok', 90, false],
  ])('lists a %s batch: %s', async (_level, daysAhead, listed) => {
    const product = await batch('Yoghurt', daysAhead);
    const { expiring } = await loadNotifications(BIZ);
    const expected = { id: `${product}:${warehouse}:${addDaysIsoDate(daysAhead)}`, title: 'Yoghurt', detail: `истекает через ${daysAhead} дн. · Основной` };
    expect(expiring).toEqual(listed ? [expected] : []);
  });

  it('leaves out batches used up, transfers and other businesses', async () => {
    const product = await batch('Used up', 2, 4);
    await insertStockLine(db, BIZ, { type: 'out', warehouseId: warehouse, productId: product, qty: 4, batchNumber: 'B-Used up', expiresAt: utcDay(2) });
    const moved = await insertProduct(db, BIZ, { name: 'Moved' });
    await insertStockLine(db, BIZ, { type: 'transfer', warehouseId: warehouse, productId: moved, qty: 3, batchNumber: 'T', expiresAt: utcDay(1) });
    const otherWarehouse = await insertWarehouse(db, 'biz-2');
    const foreign = await insertProduct(db, 'biz-2', { name: 'Foreign', minStock: 5 });
    await insertStockLine(db, 'biz-2', { type: 'in', warehouseId: otherWarehouse, productId: foreign, qty: 1, batchNumber: 'F', expiresAt: utcDay(-1) });
    await expect(loadNotifications(BIZ)).resolves.toEqual({ lowStock: [], expiring: [], reminders: [], total: 0 });
  });
});

describe('listDueReminders', () => {
  it('gives overdue and today reminders, not tomorrow or done ones, with "—" for a missing client', async () => {
    const client = await insertCounterparty(db, BIZ, { name: 'Anna', kind: 'client' });
    await insertReminder(db, BIZ, { clientId: client, body: 'Call back', dueDate: addDaysIsoDate(-1) });
    await insertReminder(db, BIZ, { clientId: client, body: 'Send invoice', dueDate: addDaysIsoDate(0) });
    await insertReminder(db, BIZ, { clientId: client, body: 'Tomorrow', dueDate: addDaysIsoDate(1) });
    await insertReminder(db, BIZ, { clientId: client, body: 'Done', dueDate: addDaysIsoDate(-3), done: true });
    await db.execute('PRAGMA foreign_keys = OFF');
    await insertReminder(db, BIZ, { clientId: 'gone', body: 'Orphan', dueDate: addDaysIsoDate(-2) });
    await db.execute('PRAGMA foreign_keys = ON');

    const due = await listDueReminders(BIZ);
    expect(due.map((r) => [r.clientName, r.body, r.overdue])).toEqual([
      ['—', 'Orphan', true],
      ['Anna', 'Call back', true],
      ['Anna', 'Send invoice', false],
    ]);
    const { reminders, total } = await loadNotifications(BIZ);
    expect(total).toBe(3);
    expect(reminders.map((r) => [r.title, r.detail])).toEqual([
      ['—', 'просрочено: Orphan'],
      ['Anna', 'просрочено: Call back'],
      ['Anna', 'Send invoice'],
    ]);
  });
});
