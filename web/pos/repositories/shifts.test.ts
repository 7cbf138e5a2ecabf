import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useAuthStore } from '@/account/session/useAuthStore';
import { getDb } from '../../../tests/unit/testDb';
import { seedPosDb } from '../../../tests/unit/posFixture';
import { emptyOutboxTable, outboxOperations, signIn } from '../../../tests/unit/signedInOutbox';
import { closePosSession, getOpenPosSession, listPosSessions, openPosSession, ShiftClosedError } from './shifts';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

// The queued operations as [table, id, row], oldest first.
const queued = async () => (await outboxOperations()).map((op) => [op.entity, op.entityId, op.payload]);

const open = (extra: Partial<Parameters<typeof openPosSession>[0]> = {}) =>
  openPosSession({ businessId: 'b1', warehouseId: 'w1', cashierName: 'Anna', openingCash: 500, ...extra });

beforeEach(async () => {
  await seedPosDb();
  signIn();
  await emptyOutboxTable();
  useAuthStore.setState({ user: null });
});

describe('shifts', () => {
  it('opens a shift, finds it as the open one with its warehouse and queues its row with the opener', async () => {
    useAuthStore.setState({ user: { id: 'u1', name: 'Owner', email: 'o@x' } as never });
    const id = await open();
    const shift = await getOpenPosSession('b1');
    expect(shift).toMatchObject({ id, warehouseName: 'Main', cashierName: 'Anna', status: 'open', openingCash: 500, closingCash: null, closedAt: null });
    expect(await queued()).toEqual([
      ['pos_sessions', id, expect.objectContaining({ id, status: 'open', opening_cash: 500, opened_by: 'u1', opened_at: shift?.openedAt })],
    ]);
  });

  it.each([
    ['negative', -1],
    ['no number', NaN],
  ])('refuses opening cash that is %s and writes nothing', async (_name, cash) => {
    await expect(open({ openingCash: cash })).rejects.toThrow(/Opening cash/);
    expect(await listPosSessions('b1')).toEqual([]);
    expect(await queued()).toEqual([]);
  });

  it('lists the newest shifts first, at most the limit, and the newest open one is the open shift', async () => {
    const first = await open({ cashierName: 'First' });
    await closePosSession(first, 0);
    await new Promise((resolve) => setTimeout(resolve, 5));
    const second = await open({ cashierName: 'Second', warehouseId: 'w2' });
    expect((await listPosSessions('b1')).map((s) => s.id)).toEqual([second, first]);
    expect((await listPosSessions('b1', 1)).map((s) => s.id)).toEqual([second]);
    expect((await getOpenPosSession('b1'))?.id).toBe(second);
    expect(await getOpenPosSession('other')).toBeNull();
  });

  it.each([
    ['a second shift while one is open', async () => void (await open()), {}, /already open/],
    ['a warehouse of another business', async () => {}, { warehouseId: 'missing' }, /warehouse is not found/],
    ['an archived warehouse', async () => void (await (await getDb()).execute("UPDATE warehouses SET is_active = 0 WHERE id = 'w2'")), { warehouseId: 'w2' }, /archived/],
  ])('refuses %s and writes nothing', async (_name, before, extra, error) => {
    await before();
    const existing = await listPosSessions('b1');
    await emptyOutboxTable();
    await expect(open(extra)).rejects.toThrow(error);
    expect(await listPosSessions('b1')).toEqual(existing);
    expect(await queued()).toEqual([]);
  });

  it('closes an open shift once: a second close is refused and changes nothing', async () => {
    const id = await open();
    await closePosSession(id, 0, 'Counted');
    const [closed] = await listPosSessions('b1');
    expect(closed).toMatchObject({ status: 'closed', closingCash: 0, note: 'Counted' });
    expect((await queued())[1]).toEqual([
      'pos_sessions',
      id,
      expect.objectContaining({ status: 'closed', closing_cash: 0, note: 'Counted', closed_at: closed.closedAt }),
    ]);

    await expect(closePosSession(id, 999, 'Again')).rejects.toThrow(ShiftClosedError);
    expect((await listPosSessions('b1'))[0]).toEqual(closed);
    expect(await queued()).toHaveLength(2);
  });

  it('closing without a note keeps the stored one while the queued row carries null', async () => {
    const id = await open();
    await (await getDb()).execute("UPDATE pos_sessions SET note = 'kept' WHERE id = ?", [id]);
    await closePosSession(id, 10);
    expect((await listPosSessions('b1'))[0].note).toBe('kept');
    expect((await queued())[1][2]).toMatchObject({ note: null });
  });

  it.each([
    ['an unknown shift changes and queues nothing', 'missing', 10, null],
    ['closing cash that is no number is refused', 'open', NaN, /Closing cash/],
  ])('%s', async (_name, which, cash, error) => {
    const id = await open();
    const target = which === 'open' ? id : which;
    const closing = closePosSession(target, cash);
    if (error) await expect(closing).rejects.toThrow(error);
    else await closing;
    expect((await getOpenPosSession('b1'))?.id).toBe(id);
    expect(await queued()).toHaveLength(1);
  });
});
