import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb } from '../../../tests/unit/testDb';
import { seedFinanceDb } from '../../../tests/unit/financeFixture';
import { fetchClientDebts, fetchProfitByClient, fetchProfitByProduct, fetchProfitByWarehouse } from './breakdowns';
import { fetchMonthlyTrend, fetchPnlSummary } from './pnl';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

// Numbers compared to 6 decimals: the figures are sums of floating-point money.
const close = <T extends object>(value: T) =>
  Object.fromEntries(Object.entries(value).map(([key, v]) => [key, typeof v === 'number' ? expect.closeTo(v, 6) : v]));
const closeRows = <T extends object>(rows: T[]) => rows.map(close);

beforeEach(seedFinanceDb);

describe('profit and loss of a period', () => {
  it.each([
    [
      'March: out documents only, the last day whatever the hour, payments of the last day beside the profit',
      '2026-03-01',
      '2026-03-31',
      { revenue: 25, cogs: 14, grossProfit: 11, grossMarginPct: 44, manualIncome: 100, manualExpense: 40, netProfit: 71, clientPaymentsReceived: 10 },
    ],
    [
      'February holds the sale made at 01:00 on March 1 five hours east of UTC',
      '2026-02-01',
      '2026-02-28',
      { revenue: 36, cogs: 21, grossProfit: 15, grossMarginPct: (15 / 36) * 100, manualIncome: 0, manualExpense: 0, netProfit: 15, clientPaymentsReceived: 20 },
    ],
    [
      'an empty period is all zeros',
      '2025-01-01',
      '2025-12-31',
      { revenue: 0, cogs: 0, grossProfit: 0, grossMarginPct: 0, manualIncome: 0, manualExpense: 0, netProfit: 0, clientPaymentsReceived: 0 },
    ],
  ])('%s', async (_name, from, to, expected) => {
    expect(await fetchPnlSummary('b1', from, to)).toEqual(close(expected));
  });

  it('costs past sales at the current purchase price, and margin 0 without revenue', async () => {
    await (await getDb()).execute("UPDATE products SET purchase_price = 1 WHERE id = 'milk'");
    expect((await fetchPnlSummary('b1', '2026-03-01', '2026-03-31')).cogs).toBeCloseTo(10 + 3 + 5, 6);
    await (await getDb()).execute("UPDATE stock_operation_items SET price = 0 WHERE operation_id = 'sale-anna'");
    expect(await fetchPnlSummary('b1', '2026-03-10', '2026-03-10')).toEqual(close({ revenue: 0, cogs: 13, grossProfit: -13, grossMarginPct: 0, manualIncome: 0, manualExpense: 0, netProfit: -13, clientPaymentsReceived: 0 }));
  });
});

describe('monthly trend', () => {
  const april = { month: '2026-04', revenue: 2.5, cogs: 1.5, grossProfit: 1, manualIncome: 0, manualExpense: 7, netProfit: -6 };
  const march = { month: '2026-03', revenue: 25, cogs: 14, grossProfit: 11, manualIncome: 100, manualExpense: 40, netProfit: 71 };
  const february = { month: '2026-02', revenue: 36, cogs: 21, grossProfit: 15, manualIncome: 0, manualExpense: 0, netProfit: 15 };
  const january = { month: '2026-01', revenue: 0, cogs: 0, grossProfit: 0, manualIncome: 50, manualExpense: 0, netProfit: 50 };

  it.each([
    ['12 months: every month with sales or records, newest first', 12, [april, march, february, january]],
    ['2 months: only the newest two, whichever source they come from', 2, [april, march]],
    ['3 months: a month of records only counts as one', 3, [april, march, february]],
  ])('%s', async (_name, months, expected) => {
    expect(await fetchMonthlyTrend('b1', months)).toEqual(closeRows(expected));
  });

  it('keeps to the newest months when sales and records lie in different years', async () => {
    const db = await getDb();
    for (let m = 1; m <= 13; m += 1) {
      const month = `2020-${String(m).padStart(2, '0')}`.replace('2020-13', '2021-01');
      await db.execute("INSERT INTO finance_transactions (id, business_id, type, category, amount, date, created_at, updated_at) VALUES (?, 'b1', 'income', 'sales', 1, ?, 't', 't')", [
        `old-${m}`,
        `${month}-15`,
      ]);
    }
    const months = (await fetchMonthlyTrend('b1', 12)).map((row) => row.month);
    expect(months).toHaveLength(12);
    expect(months.slice(0, 4)).toEqual(['2026-04', '2026-03', '2026-02', '2026-01']);
    expect(months.at(-1)).toBe('2020-06');
  });
});

describe('breakdowns of March', () => {
  it('by product: active products only, those without sales with zeros, receipts and counts never sales', async () => {
    expect(await fetchProfitByProduct('b1', '2026-03-01', '2026-03-31')).toEqual(
      closeRows([
        { id: 'milk', name: 'Milk', sku: 'MLK', qtySold: 10, revenue: 11, cogs: 6, grossProfit: 5, marginPct: (5 / 11) * 100 },
        { id: 'bread', name: 'Bread', sku: 'BRD', qtySold: 2, revenue: 5, cogs: 3, grossProfit: 2, marginPct: 40 },
        { id: 'idle', name: 'Idle', sku: 'IDL', qtySold: 0, revenue: 0, cogs: 0, grossProfit: 0, marginPct: 0 },
      ]),
    );
  });

  it('by client: period sales, all-time payments, and the debt of all-time purchases less all-time payments', async () => {
    expect(await fetchProfitByClient('b1', '2026-03-01', '2026-03-31')).toEqual(
      closeRows([
        { id: 'anna', name: 'Anna', phone: '+7 700 000 0001', revenue: 16, cogs: 9, totalPaid: 13, debt: 5.5, grossProfit: 7, marginPct: 43.75 },
        { id: 'boris', name: 'Boris', phone: null, revenue: 0, cogs: 0, totalPaid: 20, debt: 0, grossProfit: 0, marginPct: 0 },
        { id: 'vera', name: 'Vera', phone: null, revenue: 0, cogs: 0, totalPaid: 0, debt: 30, grossProfit: 0, marginPct: 0 },
      ]),
    );
  });

  it('by warehouse: archived ones too, counting the out documents from each', async () => {
    expect(await fetchProfitByWarehouse('b1', '2026-03-01', '2026-03-31')).toEqual(
      closeRows([
        { id: 'main', name: 'Main', revenue: 16, cogs: 9, operationsCount: 1, grossProfit: 7, marginPct: 43.75 },
        { id: 'back', name: 'Back room', revenue: 9, cogs: 5, operationsCount: 1, grossProfit: 4, marginPct: (4 / 9) * 100 },
      ]),
    );
  });

  it('client debts: all-time balances above zero, the largest first; a client who paid more is absent', async () => {
    expect(await fetchClientDebts('b1')).toEqual(
      closeRows([
        { clientId: 'vera', clientName: 'Vera', phone: null, totalPurchases: 30, totalPaid: 0, debt: 30 },
        { clientId: 'anna', clientName: 'Anna', phone: '+7 700 000 0001', totalPurchases: 18.5, totalPaid: 13, debt: 5.5 },
      ]),
    );
  });

  it('a debt paid to the cent is no debt, whatever floating-point sums leave', async () => {
    const db = await getDb();
    await db.execute("INSERT INTO client_payments (id, client_id, business_id, amount, paid_at, created_at) VALUES ('v1', 'vera', 'b1', 10.1, 't', 't'), ('v2', 'vera', 'b1', 19.9, 't', 't')");
    expect((await fetchClientDebts('b1')).map((row) => row.clientId)).toEqual(['anna']);
  });
});
