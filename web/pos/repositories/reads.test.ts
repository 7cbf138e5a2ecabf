import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb } from '../../../tests/unit/testDb';
import { seedPosDb } from '../../../tests/unit/posFixture';
import { findPosProductByBarcode, searchPosProducts } from './products';
import { getPosReceipt, listPosReceipts } from './receipts';
import { getPosSessionReport, getPosTodaySummary } from './reports';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

interface ReceiptRow {
  id: string;
  type?: 'sale' | 'return';
  method?: 'cash' | 'card' | 'mixed';
  total: number;
  cash?: number | null;
  change?: number | null;
  at?: string;
  session?: string;
  returnFor?: string;
}

async function addShift(id: string, openingCash: number, status = 'open') {
  await (await getDb()).execute(
    "INSERT INTO pos_sessions (id, business_id, warehouse_id, cashier_name, status, opening_cash, opened_at, created_at, updated_at) VALUES (?, 'b1', 'w1', 'Anna', ?, ?, '2026-01-02T08:00:00.000Z', 'x', 'x')",
    [id, status, openingCash],
  );
}

async function addReceipts(rows: ReceiptRow[]) {
  const db = await getDb();
  for (const r of rows) {
    await db.execute(
      "INSERT INTO pos_receipts (id, business_id, session_id, warehouse_id, receipt_number, type, payment_method, subtotal, total, cash_given, change_given, return_for_id, created_at) VALUES (?, 'b1', ?, 'w1', 'N', ?, ?, ?, ?, ?, ?, ?, ?)",
      [r.id, r.session ?? 's1', r.type ?? 'sale', r.method ?? 'cash', r.total, r.total, r.cash ?? null, r.change ?? null, r.returnFor ?? null, r.at ?? new Date().toISOString()],
    );
  }
}

beforeEach(async () => {
  await seedPosDb();
  await addShift('s1', 100);
  await addShift('other', 0, 'closed');
});

describe('product lookup', () => {
  it.each([
    { search: '', ids: ['bread', 'milk', 'water'] },
    { search: '   ', ids: ['bread', 'milk', 'water'] },
    { search: ' mil ', ids: ['milk'] },
    { search: 'WATER', ids: ['water'] },
    { search: '000035', ids: ['water'] },
    { search: '%', ids: [] },
    { search: 'Old', ids: [] },
  ])('search "$search" finds $ids by name, active only', async ({ search, ids }) => {
    expect((await searchPosProducts('b1', 'w1', search)).map((p) => p.id)).toEqual(ids);
  });

  it('finds a Cyrillic name typed in lower case', async () => {
    await (await getDb()).execute(
      "INSERT INTO products (id, business_id, name, sku, sale_price, purchase_price, is_active, created_at, updated_at) VALUES ('rye', 'b1', 'Хлеб ржаной', 'RYE', 1, 0, 1, 'x', 'x')",
    );
    expect((await searchPosProducts('b1', 'w1', 'хлеб')).map((p) => p.id)).toEqual(['rye']);
  });

  it('reads the stock of the given warehouse, 0 without a row, and the packaging', async () => {
    expect(await findPosProductByBarcode('b1', 'w1', '4600000000035')).toMatchObject({ id: 'water', stock: 48, packageSize: 24, packageShortName: 'pk', unitShortName: 'шт' });
    expect((await findPosProductByBarcode('b1', 'w2', '4600000000035'))?.stock).toBe(0);
  });

  it.each([
    ['an unknown code', 'b1', '123'],
    ['an archived product', 'b1', '4600000000042'],
    ['another business', 'b2', '4600000000011'],
  ])('finds nothing for %s', async (_name, business, code) => {
    expect(await findPosProductByBarcode(business, 'w1', code)).toBeNull();
  });
});

describe('shift report', () => {
  it('sums sales by payment kind exactly, takes cash refunds out of the expected cash and rounds the average check upward', async () => {
    await addReceipts([
      { id: 'a', method: 'cash', total: 0.1, cash: 1, change: 0.9 },
      { id: 'b', method: 'cash', total: 0.2 },
      { id: 'c', method: 'card', total: 1.1, change: 5 },
      { id: 'd', method: 'mixed', total: 2.2, cash: 1.2, change: 0.1 },
      { id: 'e', type: 'return', method: 'cash', total: 0.3 },
      { id: 'f', session: 'other', total: 50 },
    ]);
    expect(await getPosSessionReport('s1')).toEqual({
      sessionId: 's1',
      cashierName: 'Anna',
      warehouseName: 'Main',
      openingCash: 100,
      closingCash: null,
      openedAt: '2026-01-02T08:00:00.000Z',
      closedAt: null,
      totalSales: 3.6,
      totalReturns: 0.3,
      netRevenue: 3.3,
      // 1 + 0.2 + 1.2 taken, 6 change given (the card sale's change counts too, as stored).
      cashSales: -3.6,
      // The card sale and the mixed sale's card part (2.2 less its 1.1 in cash).
      cardSales: 2.2,
      totalChange: 6,
      expectedCash: 96.1,
      receiptCount: 4,
      returnCount: 1,
      averageCheck: 0.9,
    });
  });

  const at = (minute: number) => `2026-01-02T09:${String(minute).padStart(2, '0')}:00.000Z`;
  it.each<{ name: string; receipts: ReceiptRow[]; cashSales: number; cardSales: number; expectedCash: number }>([
    {
      name: 'a cash sale refunded in part in cash: the refund leaves the drawer',
      receipts: [{ id: 'a', total: 450, cash: 500, change: 50 }, { id: 'r', type: 'return', total: 150 }],
      cashSales: 450, cardSales: 0, expectedCash: 400,
    },
    {
      name: 'a card sale refunded to the card: the drawer is untouched',
      receipts: [{ id: 'a', method: 'card', total: 300 }, { id: 'r', type: 'return', method: 'card', total: 100 }],
      cashSales: 0, cardSales: 300, expectedCash: 100,
    },
    {
      name: 'a mixed sale: its card part counts in the card sales, its cash part less change in the cash',
      receipts: [{ id: 'a', method: 'mixed', total: 1000, cash: 700, change: 100 }],
      cashSales: 600, cardSales: 400, expectedCash: 700,
    },
    {
      name: 'a mixed sale returned twice: cash back first up to its cash part, the rest to the card',
      receipts: [
        { id: 'a', method: 'mixed', total: 1000, cash: 600, change: 0, at: at(0) },
        { id: 'r1', type: 'return', method: 'mixed', total: 500, returnFor: 'a', at: at(1) },
        { id: 'r2', type: 'return', method: 'mixed', total: 300, returnFor: 'a', at: at(2) },
      ],
      cashSales: 600, cardSales: 400, expectedCash: 100,
    },
    {
      name: 'cash and card sales with a cash and a card return; another shift\'s return does not count',
      receipts: [
        { id: 'a', total: 200, cash: 200, change: 0 },
        { id: 'b', method: 'card', total: 300 },
        { id: 'r1', type: 'return', total: 50 },
        { id: 'r2', type: 'return', method: 'card', total: 100 },
        { id: 'r3', type: 'return', total: 70, session: 'other' },
      ],
      cashSales: 200, cardSales: 300, expectedCash: 250,
    },
  ])('$name', async ({ receipts, cashSales, cardSales, expectedCash }) => {
    await addReceipts(receipts);
    expect(await getPosSessionReport('s1')).toMatchObject({ cashSales, cardSales, expectedCash });
  });

  it.each([
    { totals: [0.01, 0.02], average: 0.02 },
    { totals: [1, 2, 2], average: 1.67 },
  ])('average check of $totals is $average', async ({ totals, average }) => {
    await addReceipts(totals.map((total, i) => ({ id: `r${i}`, method: 'card' as const, total })));
    expect((await getPosSessionReport('s1'))?.averageCheck).toBe(average);
  });

  it('a shift without sales has no average check and expects its opening cash; an unknown shift has no report', async () => {
    expect(await getPosSessionReport('s1')).toMatchObject({ averageCheck: null, expectedCash: 100, receiptCount: 0 });
    expect(await getPosSessionReport('missing')).toBeNull();
  });
});

describe('today and receipt lists', () => {
  it('counts receipts since local midnight and every open shift', async () => {
    await addShift('s-old', 0);
    await addShift('s-closed', 0, 'closed');
    const now = new Date();
    const yesterday = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 0, 0, 0, -1).toISOString();
    await addReceipts([
      { id: 'a', total: 1.1 },
      { id: 'b', total: 2.2 },
      { id: 'c', type: 'return', total: 0.1 },
      { id: 'd', total: 99, at: yesterday },
    ]);
    expect(await getPosTodaySummary('b1', now)).toEqual({ receiptCount: 2, returnCount: 1, totalSales: 3.3, totalReturns: 0.1, netRevenue: 3.2, activeSessions: 2 });
    expect(await getPosTodaySummary('')).toMatchObject({ receiptCount: 0, activeSessions: 0 });
  });

  it('filters by shift, type and local calendar days, newest first', async () => {
    const local = (d: number, h: number, m = 0, s = 0, ms = 0) => new Date(2026, 0, d, h, m, s, ms).toISOString();
    await addReceipts([
      { id: 'before', total: 1, at: local(30, 23, 59, 59, 999) },
      { id: 'first', total: 1, at: local(31, 0, 0) },
      { id: 'last', total: 1, at: local(31, 23, 59, 59, 500) },
      { id: 'ret', type: 'return', total: 1, at: local(31, 12) },
      { id: 'next', total: 1, at: local(32, 0, 0) },
      { id: 'other', total: 1, at: local(31, 12), session: 'other' },
    ]);
    const ids = async (filters: Parameters<typeof listPosReceipts>[1]) => (await listPosReceipts('b1', filters)).map((r) => r.id);
    expect(await ids({ sessionId: 's1', dateFrom: '2026-01-31', dateTo: '2026-01-31' })).toEqual(['last', 'ret', 'first']);
    expect(await ids({ sessionId: 's1', type: 'return' })).toEqual(['ret']);
    expect(await ids({ limit: 2 })).toEqual(['next', 'last']);
    expect((await listPosReceipts('b1'))[0].items).toBeUndefined();
  });

  it('reads a receipt with its lines in the order they were written', async () => {
    await addReceipts([{ id: 'r', total: 3 }]);
    const db = await getDb();
    for (const [id, name] of [['zz', 'First'], ['aa', 'Second'], ['mm', 'Third']]) {
      await db.execute("INSERT INTO pos_receipt_items (id, receipt_id, product_id, product_name, qty, price, line_total) VALUES (?, 'r', 'p', ?, 1, 1, 1)", [id, name]);
    }
    expect((await getPosReceipt('r'))?.items?.map((i) => i.productName)).toEqual(['First', 'Second', 'Third']);
    expect(await getPosReceipt('missing')).toBeNull();
  });
});
