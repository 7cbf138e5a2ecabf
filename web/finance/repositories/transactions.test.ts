import { beforeEach, describe, expect, it, vi } from 'vitest';
import { runInWriteScope } from '@/account/sync';
import { getDb } from '../../../tests/unit/testDb';
import { seedPosDb } from '../../../tests/unit/posFixture';
import { signIn, takeQueued } from '../../../tests/unit/signedInOutbox';
import type { NewFinanceTransaction } from '../types';
import { InputError } from '@/db/inputError';
import { createTransaction, deleteTransaction, fetchTransactions } from './transactions';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const record = (over: Partial<NewFinanceTransaction> = {}): NewFinanceTransaction => ({
  businessId: 'b1',
  type: 'income',
  category: 'sales',
  amount: 150.5,
  date: '2026-03-10',
  ...over,
});

const rowCount = async () => (await (await getDb()).select<{ n: number }>('SELECT COUNT(*) AS n FROM finance_transactions'))[0].n;

beforeEach(async () => {
  await seedPosDb();
  signIn();
});

describe('createTransaction', () => {
  it('writes the row and queues it whole, in column names, as read back', async () => {
    const id = await createTransaction(record({ description: 'Billiard table 2' }));
    const [saved] = await fetchTransactions('b1');
    expect(saved).toMatchObject({ id, businessId: 'b1', type: 'income', category: 'sales', amount: 150.5, date: '2026-03-10', description: 'Billiard table 2' });
    expect(saved.createdAt).toBe(saved.updatedAt);
    expect(await takeQueued()).toEqual([
      {
        entity: 'finance_transactions',
        entityId: id,
        operation: 'upsert',
        payload: {
          id,
          business_id: 'b1',
          type: 'income',
          category: 'sales',
          amount: 150.5,
          date: '2026-03-10',
          description: 'Billiard table 2',
          created_at: saved.createdAt,
          updated_at: saved.updatedAt,
        },
      },
    ]);
  });

  it.each([
    ['an amount of 0', record({ amount: 0 }), /CHECK/],
    ['a negative amount', record({ amount: -5 }), /CHECK/],
    ['an unknown type', record({ type: 'gift' as never }), /CHECK/],
    ['a month that does not exist', record({ date: '2026-13-01' }), InputError],
    ['February 30th', record({ date: '2026-02-30' }), InputError],
    ['a time instead of a day', record({ date: '2026-03-10T10:00:00Z' }), InputError],
    ['an empty date', record({ date: '' }), InputError],
  ])('refuses %s and leaves no row and nothing queued', async (_name, input, error) => {
    await expect(createTransaction(input)).rejects.toThrow(error);
    expect(await rowCount()).toBe(0);
    expect(await takeQueued()).toEqual([]);
  });

  it("in a caller's write scope, commits and queues with the caller's writes, and a later failure undoes it", async () => {
    const id = await runInWriteScope(undefined, async (scope) => {
      const created = await createTransaction(record(), scope);
      expect(await scope.tx.select('SELECT COUNT(*) AS n FROM sync_outbox')).toEqual([{ n: 0 }]);
      return created;
    });
    expect((await takeQueued()).map((op) => op.entityId)).toEqual([id]);

    await expect(
      runInWriteScope(undefined, async (scope) => {
        await createTransaction(record({ amount: 20 }), scope);
        throw new Error('the session could not be closed');
      }),
    ).rejects.toThrow('the session could not be closed');
    expect(await rowCount()).toBe(1);
    expect(await takeQueued()).toEqual([]);
  });
});

describe('fetchTransactions and deleteTransaction', () => {
  beforeEach(async () => {
    const db = await getDb();
    const rows: [string, string, string, string][] = [
      ['a', 'income', '2026-03-01', '2026-03-01T08:00:00.000Z'],
      ['b', 'expense', '2026-03-05', '2026-03-05T08:00:00.000Z'],
      ['c', 'income', '2026-03-05', '2026-03-05T09:00:00.000Z'],
      ['d', 'expense', '2026-03-31', '2026-03-31T08:00:00.000Z'],
      ['other', 'income', '2026-03-05', '2026-03-05T10:00:00.000Z'],
    ];
    for (const [id, type, date, created] of rows) {
      await db.execute('INSERT INTO finance_transactions (id, business_id, type, category, amount, date, created_at, updated_at) VALUES (?, ?, ?, ?, 10, ?, ?, ?)', [
        id,
        id === 'other' ? 'b2' : 'b1',
        type,
        type === 'income' ? 'sales' : 'rent',
        date,
        created,
        created,
      ]);
    }
  });

  it.each([
    ['no filter', {}, ['d', 'c', 'b', 'a']],
    ['income only', { type: 'income' as const }, ['c', 'a']],
    ['both dates included', { dateFrom: '2026-03-05', dateTo: '2026-03-31' }, ['d', 'c', 'b']],
    ['from a date', { dateFrom: '2026-03-06' }, ['d']],
    ['up to a date', { dateTo: '2026-03-01' }, ['a']],
    ['a limit', { limit: 2 }, ['d', 'c']],
  ])('%s', async (_name, filter, ids) => {
    expect((await fetchTransactions('b1', filter)).map((t) => t.id)).toEqual(ids);
  });

  it('answers the 200 newest by default and every record with no limit', async () => {
    const db = await getDb();
    await db.execute(
      `WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)
       INSERT INTO finance_transactions (id, business_id, type, category, amount, date, created_at, updated_at)
       SELECT 'bulk' || i, 'b1', 'income', 'sales', i, '2026-02-01', '2026-02-01T00:00:00.000Z', '2026-02-01T00:00:00.000Z' FROM n`,
    );
    const newest = await fetchTransactions('b1');
    expect(newest).toHaveLength(200);
    expect(newest.slice(0, 4).map((t) => t.id)).toEqual(['d', 'c', 'b', 'a']);
    expect(await fetchTransactions('b1', { limit: null })).toHaveLength(304);
  });

  it('deletes by id and queues the delete after the commit', async () => {
    await deleteTransaction('b');
    expect((await fetchTransactions('b1')).map((t) => t.id)).toEqual(['d', 'c', 'a']);
    expect(await takeQueued()).toEqual([{ entity: 'finance_transactions', entityId: 'b', operation: 'delete', payload: { id: 'b' } }]);
  });
});
