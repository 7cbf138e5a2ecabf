import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb } from '../../../tests/unit/testDb';
import { seedSupplyDb } from '../../../tests/unit/supplyFixture';
import { deleteStockOperation } from '@/stock';
import type { SupplyContractStatus } from '../types';
import { createSupplyContract, listSupplyContracts } from './contracts';
import { getSupplyDebtSummary } from './debt';
import { addSupplyPayment } from './payments';
import { receiveSupplyDelivery } from './receipt';
import { createSupplySchedule, setSupplyScheduleStatus } from './schedules';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const contract = (name: string, status: SupplyContractStatus = 'active', counterpartyId = 'alfa') =>
  createSupplyContract({ businessId: 'b1', counterpartyId, name, status, paymentTermsDays: 14, note: null });

async function delivered(contractId: string, lines: [string, number, number][], plannedDate = '2026-05-01'): Promise<string> {
  const scheduleId = await createSupplySchedule({ contractId, plannedDate, note: null });
  return receiveSupplyDelivery({ businessId: 'b1', scheduleId, warehouseId: 'w1', note: null, items: lines.map(([productId, qty, price]) => ({ productId, qty, price })) });
}

beforeEach(seedSupplyDb);

describe('contract figures', () => {
  it('count completed deliveries only, and a deleted receipt adds nothing', async () => {
    const id = await contract('Main');
    await delivered(id, [['milk', 10, 5]]);
    await delivered(id, [['bread', 4, 2.5]]);
    const gone = await delivered(id, [['water', 100, 1]]);
    await deleteStockOperation(gone);
    await createSupplySchedule({ contractId: id, plannedDate: '2026-06-01', note: null });
    const cancelled = await createSupplySchedule({ contractId: id, plannedDate: '2026-06-02', note: null });
    await setSupplyScheduleStatus(cancelled, 'cancelled');
    await addSupplyPayment({ contractId: id, amount: 30, paidAt: '2026-05-02', note: null });

    const [summary] = await listSupplyContracts('b1');
    expect(summary).toMatchObject({ totalDelivered: 60, totalPaid: 30, debt: 30, itemsCount: 0, counterpartyName: 'Alfa LLC' });
    expect(await getSupplyDebtSummary('b1', new Date(2026, 5, 15))).toEqual([
      { contractId: id, contractName: 'Main', counterpartyId: 'alfa', counterpartyName: 'Alfa LLC', totalDelivered: 60, totalPaid: 30, debt: 30, overdueCount: 1 },
    ]);
  });

  it('add up to whole cents, each receipt line rounded as the receipt shows it', async () => {
    const id = await contract('Cents');
    // 3 × 0.145 shows as 0.44 on each of the two lines: 1.18 delivered, where the unrounded sum gives 1.17.
    await delivered(id, [['milk', 3, 0.1], ['bread', 3, 0.145], ['water', 3, 0.145]]);
    await addSupplyPayment({ contractId: id, amount: 0.1, paidAt: '2026-05-02', note: null });
    await addSupplyPayment({ contractId: id, amount: 0.2, paidAt: '2026-05-02', note: null });
    expect((await getSupplyDebtSummary('b1'))[0]).toMatchObject({ totalDelivered: 1.18, totalPaid: 0.3, debt: 0.88 });
  });
});

describe('the debt summary', () => {
  it('lists active contracts only, the largest debt first, an overpaid one last', async () => {
    const paused = await contract('Paused', 'paused');
    await delivered(paused, [['milk', 1, 100]]);
    const overpaid = await contract('Overpaid', 'active', 'beta');
    await addSupplyPayment({ contractId: overpaid, amount: 200, paidAt: '2026-05-02', note: null });
    const owing = await contract('Owing');
    await delivered(owing, [['milk', 1, 500]]);
    await contract('Ended', 'ended');
    expect((await getSupplyDebtSummary('b1')).map((row) => [row.contractName, row.debt])).toEqual([
      ['Owing', 500],
      ['Overpaid', -200],
    ]);
  });

  it.each([
    { name: 'a minute before midnight', now: new Date(2026, 4, 10, 23, 59), overdue: 1 },
    { name: 'at midnight', now: new Date(2026, 4, 11, 0, 0), overdue: 2 },
  ])('counts deliveries still planned for an earlier local day as overdue, $name', async ({ now, overdue }) => {
    const id = await contract('Dated');
    for (const day of ['2026-05-09', '2026-05-10', '2026-05-11']) await createSupplySchedule({ contractId: id, plannedDate: day, note: null });
    const done = await createSupplySchedule({ contractId: id, plannedDate: '2026-05-01', note: null });
    await (await getDb()).execute("UPDATE supply_schedules SET status = 'completed' WHERE id = ?", [done]);
    expect((await getSupplyDebtSummary('b1', now))[0].overdueCount).toBe(overdue);
  });
});
