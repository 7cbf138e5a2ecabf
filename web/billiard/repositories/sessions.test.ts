import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb } from '../../../tests/unit/testDb';
import { seedPosDb } from '../../../tests/unit/posFixture';
import { signIn, takeQueued } from '../../../tests/unit/signedInOutbox';
import { incomeIdOfSession } from './incomeId';
import { endBilliardSession, listBilliardHistory, startBilliardSession } from './sessions';
import { createBilliardTable, listBilliardTables } from './tables';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const select = async <T,>(sql: string, values: unknown[] = []) => (await getDb()).select<T>(sql, values as never[]);
const incomes = () => select<{ id: string; amount: number; category: string; date: string; description: string }>('SELECT * FROM finance_transactions');
const tableStatus = async (id: string) => (await select<{ status: string }>('SELECT status FROM billiard_tables WHERE id = ?', [id]))[0].status;

let tableId: string;

beforeEach(async () => {
  await seedPosDb();
  signIn();
  tableId = await createBilliardTable({ businessId: 'b1', name: 'Стол 3', type: 'pool' });
  await takeQueued();
});

const start = (over: Partial<Parameters<typeof startBilliardSession>[0]> = {}) =>
  startBilliardSession({ businessId: 'b1', tableId, tariffId: null, scheduledEndAt: null, isUnlimited: true, ...over });

const end = (sessionId: string, amount: number, endedAt?: string) =>
  endBilliardSession(sessionId, tableId, { businessId: 'b1', tableName: 'Стол 3', durationMinutes: 95, amount, paymentMethod: 'cash', endedAt });

describe('starting a game', () => {
  it('opens the session, sets the table playing and queues both rows whole', async () => {
    const id = await start({ note: 'Иван' });
    const [table] = await listBilliardTables('b1');
    expect(table).toMatchObject({ status: 'playing', activeSession: { id, isUnlimited: true, note: 'Иван' } });
    const queued = (await takeQueued());
    expect(queued.map((op) => [op.entity, op.entityId])).toEqual([
      ['billiard_sessions', id],
      ['billiard_tables', tableId],
    ]);
    expect(queued[1].payload).toMatchObject({ id: tableId, status: 'playing', business_id: 'b1', name: 'Стол 3' });
  });

  it('is refused while the table has an open game, writing nothing', async () => {
    await start();
    await takeQueued();
    await expect(start()).rejects.toThrow('уже идёт игра');
    expect(await select('SELECT id FROM billiard_sessions')).toHaveLength(1);
    expect((await takeQueued())).toEqual([]);
  });
});

describe('ending a game', () => {
  it.each([
    { amount: 450.004, income: 450 },
    { amount: 0, income: null },
  ])('amount $amount: the session closes, the table is idle, income $income', async ({ amount, income }) => {
    const id = await start();
    await takeQueued();
    expect(await end(id, amount, '2026-03-01T22:30:00.000Z')).toBe(true);
    expect(await tableStatus(tableId)).toBe('idle');
    const [session] = await listBilliardHistory('b1');
    expect(session).toMatchObject({ id, endedAt: '2026-03-01T22:30:00.000Z', durationMinutes: 95, amount: income ?? 0, paymentMethod: 'cash' });
    const records = await incomes();
    if (income === null) {
      expect(records).toEqual([]);
    } else {
      expect(records).toEqual([
        expect.objectContaining({
          id: await incomeIdOfSession(id),
          amount: income,
          category: 'service',
          date: '2026-03-01',
          description: 'Бильярд — Стол 3 — 95 мин',
        }),
      ]);
    }
    expect((await takeQueued()).map((op) => op.entity)).toEqual(
      income === null ? ['billiard_sessions', 'billiard_tables'] : ['finance_transactions', 'billiard_sessions', 'billiard_tables'],
    );
  });

  it('records one income when ended twice (a double click, a second window)', async () => {
    const id = await start();
    expect(await end(id, 300)).toBe(true);
    await takeQueued();
    expect(await end(id, 300)).toBe(false);
    expect(await incomes()).toHaveLength(1);
    expect((await takeQueued())).toEqual([]);
  });

  it('leaves the session open and the table playing when the income cannot be recorded', async () => {
    const id = await start();
    await takeQueued();
    await expect(end(id, 300, 'not a time')).rejects.toThrow();
    expect(await select('SELECT id FROM billiard_sessions WHERE ended_at IS NULL')).toHaveLength(1);
    expect(await tableStatus(tableId)).toBe('playing');
    expect(await incomes()).toEqual([]);
    expect((await takeQueued())).toEqual([]);
  });

  it('derives the same income id for the same session on every device', async () => {
    const first = await incomeIdOfSession('session-1');
    expect(first).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(await incomeIdOfSession('session-1')).toBe(first);
    expect(await incomeIdOfSession('session-2')).not.toBe(first);
  });
});

describe('two open sessions brought by sync', () => {
  it('list the table once with the earliest, and keep it playing until both ended', async () => {
    const db = await getDb();
    const row = (id: string, startedAt: string) =>
      db.execute(
        "INSERT INTO billiard_sessions (id, business_id, table_id, started_at, rate_per_hour, is_unlimited, created_at, updated_at) VALUES (?, 'b1', ?, ?, 0, 1, ?, ?)",
        [id, tableId, startedAt, startedAt, startedAt],
      );
    await row('later', '2026-03-01T10:05:00.000Z');
    await row('earlier', '2026-03-01T10:00:00.000Z');
    await db.execute("UPDATE billiard_tables SET status = 'playing'");
    const tables = await listBilliardTables('b1');
    expect(tables).toHaveLength(1);
    expect(tables[0].activeSession?.id).toBe('earlier');
    await end('earlier', 0);
    expect(await tableStatus(tableId)).toBe('playing');
    await end('later', 0);
    expect(await tableStatus(tableId)).toBe('idle');
  });
});
