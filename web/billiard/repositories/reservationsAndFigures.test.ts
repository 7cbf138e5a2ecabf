import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb } from '../../../tests/unit/testDb';
import { seedPosDb } from '../../../tests/unit/posFixture';
import { signIn, takeQueued } from '../../../tests/unit/signedInOutbox';
import { fromLocalClock, toLocalClock } from '../rules/localClock';
import { cancelBilliardReservation, createBilliardReservation, listBilliardReservations, updateBilliardReservation } from './reservations';
import { getBilliardDailyStats, getBilliardDashboardStats, getBilliardTableStats } from './stats';
import { createBilliardTable } from './tables';
import { saveBilliardTariff } from './tariffs';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const zone = process.env.TZ;
let tableId: string;

beforeEach(async () => {
  await seedPosDb();
  signIn();
  tableId = await createBilliardTable({ businessId: 'b1', name: 'VIP 1', type: 'vip' });
  await takeQueued();
});

afterEach(() => {
  process.env.TZ = zone;
  vi.useRealTimers();
});

const hour = 3_600_000;
const reserve = (from: number, until: number, over: Record<string, unknown> = {}) =>
  createBilliardReservation({
    businessId: 'b1',
    tableId,
    clientName: 'Алия',
    clientPhone: null,
    reservedFrom: new Date(from).toISOString(),
    reservedUntil: new Date(until).toISOString(),
    tariffId: null,
    status: 'pending',
    note: null,
    ...over,
  });

describe('reservations', () => {
  it('lists the ones not over and not cancelled, by start, with the table name', async () => {
    const now = Date.now();
    const later = await reserve(now + 3 * hour, now + 4 * hour);
    const arrivedNow = await reserve(now - hour, now + hour, { status: 'arrived' });
    await reserve(now - 3 * hour, now - 2 * hour);
    const cancelled = await reserve(now + hour, now + 2 * hour);
    await cancelBilliardReservation(cancelled);
    const listed = await listBilliardReservations('b1');
    expect(listed.map((r) => r.id)).toEqual([arrivedNow, later]);
    expect(listed[0].tableName).toBe('VIP 1');
  });

  it.each([
    ['ends before it starts', 2, 1],
    ['ends when it starts', 2, 2],
  ])('is refused when it %s, nothing written', async (_what, from, until) => {
    const now = Date.now();
    await expect(reserve(now + from * hour, now + until * hour)).rejects.toThrow('позже');
    expect(await (await getDb()).select('SELECT id FROM billiard_reservations')).toEqual([]);
    expect((await takeQueued())).toEqual([]);
  });

  it('queues an edit as the whole row, and refuses an end moved before the stored start', async () => {
    const now = Date.now();
    const id = await reserve(now + hour, now + 2 * hour);
    await takeQueued();
    await updateBilliardReservation(id, { status: 'confirmed', note: 'у окна' });
    const [op] = (await takeQueued());
    expect(op.payload).toMatchObject({ id, business_id: 'b1', table_id: tableId, client_name: 'Алия', status: 'confirmed', note: 'у окна' });
    await expect(updateBilliardReservation(id, { reservedUntil: new Date(now).toISOString() })).rejects.toThrow();
    expect((await takeQueued())).toEqual([]);
  });

  it('proposes local clock times and stores them as UTC five hours east of it', () => {
    process.env.TZ = 'Asia/Almaty';
    vi.useFakeTimers({ now: new Date('2026-12-16T13:00:00.000Z'), toFake: ['Date'] });
    expect(toLocalClock(new Date(Date.now() + 30 * 60_000))).toBe('2026-12-16T18:30');
    expect(fromLocalClock('2026-12-16T18:30')).toBe('2026-12-16T13:30:00.000Z');
    expect(fromLocalClock('2026-02-30T10:00')).toBeNull();
  });
});

describe('tariffs', () => {
  it('keep their creation time when saved again; each queued copy is the row as read back', async () => {
    const id = await saveBilliardTariff({ businessId: 'b1', name: '1 ч', durationMinutes: 60, price: 1200, sortOrder: 0 });
    const [first] = (await takeQueued());
    await new Promise((resolve) => setTimeout(resolve, 5));
    await saveBilliardTariff({ id, businessId: 'b1', name: 'Час', durationMinutes: 60, price: 1500, sortOrder: 0 });
    const [second] = (await takeQueued());
    expect(second.payload).toMatchObject({ id, name: 'Час', price: 1500, created_at: first.payload.created_at });
    expect(second.payload.updated_at).not.toBe(first.payload.created_at);
  });
});

describe('figures', () => {
  const session = (id: string, startedAt: string, endedAt: string | null, amount: number | null, minutes = 60) =>
    getDb().then((db) =>
      db.execute(
        `INSERT INTO billiard_sessions (id, business_id, table_id, started_at, ended_at, duration_minutes, rate_per_hour, amount, is_unlimited, created_at, updated_at)
         VALUES (?, 'b1', ?, ?, ?, ?, 0, ?, 0, ?, ?)`,
        [id, tableId, startedAt, endedAt, minutes, amount, startedAt, startedAt],
      ),
    );

  it("sums today's revenue over the local day, five hours east of UTC", async () => {
    process.env.TZ = 'Asia/Almaty';
    // Local 2026-03-02 runs from 2026-03-01T19:00Z to 2026-03-02T19:00Z.
    await session('yesterday', '2026-03-01T17:00:00.000Z', '2026-03-01T18:59:59.999Z', 100);
    await session('early', '2026-03-01T18:00:00.000Z', '2026-03-01T19:00:00.000Z', 250);
    await session('late', '2026-03-02T17:00:00.000Z', '2026-03-02T18:59:59.999Z', 300.5);
    await session('tomorrow', '2026-03-02T18:00:00.000Z', '2026-03-02T19:00:00.000Z', 1000);
    await session('open', '2026-03-02T10:00:00.000Z', null, null);
    const stats = await getBilliardDashboardStats('b1', new Date('2026-03-02T12:00:00.000Z'));
    expect(stats).toEqual({ activeTables: 1, todayRevenue: 550.5, upcomingReservations: 0 });
  });

  it('counts finished games by the day they started inside the window, per day and per table', async () => {
    await session('before', '2026-02-01T23:00:00.000Z', '2026-02-02T01:00:00.000Z', 999);
    await session('a', '2026-02-20T10:00:00.000Z', '2026-02-20T11:00:00.000Z', 400, 60);
    await session('b', '2026-02-20T12:00:00.000Z', '2026-02-20T12:30:00.000Z', 200, 31);
    await session('c', '2026-02-21T12:00:00.000Z', '2026-02-21T12:30:00.000Z', 300, 30);
    const now = new Date('2026-03-01T12:00:00.000Z');
    expect(await getBilliardDailyStats('b1', 14, now)).toEqual([
      { date: '2026-02-20', sessions: 2, revenue: 600 },
      { date: '2026-02-21', sessions: 1, revenue: 300 },
    ]);
    expect(await getBilliardTableStats('b1', 14, now)).toEqual([{ tableName: 'VIP 1', sessions: 3, revenue: 900, avgMinutes: 40 }]);
  });
});
