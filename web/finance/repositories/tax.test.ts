import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { runMigrations } from '@/db/migrations/runner';
import { DEFAULT_TAX_SETTINGS, TAX_PRESETS } from '../rules/taxPresets';
import { calculateTaxPeriod, listTaxPeriods, updateTaxPeriod } from './taxPeriods';
import { getTaxSettings, saveTaxSettings } from './taxSettings';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

// The server as the online request functions see it: null (no answer) unless a test scripts one.
const server = vi.hoisted(() => ({ online: false, get: new Map<string, unknown>(), post: null as unknown, patchOk: true, patched: [] as [string, unknown][] }));
vi.mock('@/account/api/onlineMode', () => ({
  isOnlineMode: () => server.online,
  onlineGet: async (path: string) => server.get.get(path) ?? null,
  onlinePost: async () => server.post,
  onlinePatch: async (path: string, body: unknown) => {
    server.patched.push([path, body]);
    return server.patchOk;
  },
}));

const kzVat = TAX_PRESETS.find((p) => p.key === 'kz_vat')!;
const originalTz = process.env.TZ;

type Op = [id: string, type: 'in' | 'out', operatedAt: string | null, createdAt: string, value: number];

async function seed(business: string, ops: Op[], receipts: [id: string, type: 'sale' | 'return', total: number, createdAt: string, stockOperationId: string][] = []) {
  const db = await getDb();
  await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES (?, 'Shop', 'retail', 't', 't')", [business]);
  await db.execute("INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, 'Main', 't', 't')", [`w-${business}`, business]);
  await db.execute("INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, 'Goods', 't', 't')", [`p-${business}`, business]);
  for (const [id, type, operatedAt, createdAt, value] of ops) {
    await db.execute('INSERT INTO stock_operations (id, business_id, type, warehouse_id, operated_at, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)', [id, business, type, `w-${business}`, operatedAt, createdAt, createdAt]);
    await db.execute('INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES (?, ?, ?, 2, ?)', [`${id}-1`, id, `p-${business}`, value / 2]);
  }
  if (receipts.length > 0) {
    await db.execute("INSERT INTO pos_sessions (id, business_id, warehouse_id, opened_at, created_at, updated_at) VALUES (?, ?, ?, 't', 't', 't')", [`s-${business}`, business, `w-${business}`]);
  }
  for (const [id, type, total, createdAt, stockOperationId] of receipts) {
    await db.execute(
      "INSERT INTO pos_receipts (id, business_id, session_id, warehouse_id, receipt_number, type, payment_method, total, stock_operation_id, created_at) VALUES (?, ?, ?, ?, ?, ?, 'cash', ?, ?, ?)",
      [id, business, `s-${business}`, `w-${business}`, id, type, total, stockOperationId, createdAt],
    );
  }
}

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  Object.assign(server, { online: false, get: new Map(), post: null, patchOk: true, patched: [] });
});
afterEach(() => {
  process.env.TZ = originalTz;
});

describe('the local calculation of a period', () => {
  // Five hours west of UTC... seven in summer: Los Angeles. The till sold 2 × 100 at 10 % off (180) and took one
  // back (90); its return put the item back in stock, which is no purchase.
  beforeEach(async () => {
    process.env.TZ = 'America/Los_Angeles';
    await seed(
      'b1',
      [
        ['q2-first-hour', 'out', '2026-04-01T07:30:00.000Z', '2026-04-01T07:30:00.000Z', 1000],
        ['q1-last-evening', 'out', '2026-04-01T06:30:00.000Z', '2026-04-01T06:30:00.000Z', 5000],
        ['q2-last-evening', 'out', '2026-07-01T06:00:00.000Z', '2026-07-01T06:00:00.000Z', 120],
        ['no-operation-time', 'out', null, '2026-05-10T12:00:00.000Z', 8],
        ['purchase', 'in', '2026-05-11T12:00:00.000Z', '2026-05-11T12:00:00.000Z', 400],
        ['till-sale', 'out', '2026-05-12T12:00:00.000Z', '2026-05-12T12:00:00.000Z', 200],
        ['till-return', 'in', '2026-05-13T12:00:00.000Z', '2026-05-13T12:00:00.000Z', 100],
        ['leap-day-evening', 'out', '2028-03-01T07:00:00.000Z', '2028-03-01T07:00:00.000Z', 50],
      ],
      [
        ['CHK-1', 'sale', 180, '2026-05-12T12:00:00.000Z', 'till-sale'],
        ['RET-1', 'return', 90, '2026-05-13T12:00:00.000Z', 'till-return'],
      ],
    );
  });

  it.each([
    // 1000 + 120 + 8 + 200 of out lines, + 180 charged − 200 of the receipt's own lines − 90 refunded
    ['a quarter by local days, the till at what it charged', '2026-04-01', '2026-06-30', { revenue: 1218, costOfGoods: 400, profit: 818, vatAmount: 130.5, incomeTaxAmount: 163.6, totalTax: 294.1 }],
    ['the last evening of March local time', '2026-03-01', '2026-03-31', { revenue: 5000, costOfGoods: 0, profit: 5000, vatAmount: 535.71, incomeTaxAmount: 1000, totalTax: 1535.71 }],
    ['a leap February to its 29th evening', '2028-02-01', '2028-02-29', { revenue: 50, costOfGoods: 0, profit: 50, vatAmount: 5.36, incomeTaxAmount: 10, totalTax: 15.36 }],
  ])('%s', async (_name, start, end, figures) => {
    const period = await calculateTaxPeriod('b1', start, end, kzVat);
    expect(period).toMatchObject({ businessId: 'b1', startDate: start, endDate: end, status: 'draft', overrideTotal: null, notes: null, ...figures });
    expect(await listTaxPeriods('b1')).toEqual([period]);
  });

  it('calculating twice keeps both drafts, the newer first; an override of 0 stays; notes can be cleared', async () => {
    const first = await calculateTaxPeriod('b1', '2026-04-01', '2026-06-30', kzVat);
    await new Promise((resolve) => setTimeout(resolve, 5));
    const second = await calculateTaxPeriod('b1', '2026-04-01', '2026-06-30', kzVat);
    const older = await calculateTaxPeriod('b1', '2026-01-01', '2026-03-31', kzVat);
    expect((await listTaxPeriods('b1')).map((p) => p.id)).toEqual([second.id, first.id, older.id]);

    await updateTaxPeriod('b1', first.id, { overrideTotal: 0, notes: 'Filed by the accountant' });
    await updateTaxPeriod('b2', first.id, { status: 'filed' });
    expect((await listTaxPeriods('b1')).find((p) => p.id === first.id)).toMatchObject({ overrideTotal: 0, notes: 'Filed by the accountant', status: 'draft' });
    await updateTaxPeriod('b1', first.id, { notes: null, status: 'filed' });
    expect((await listTaxPeriods('b1')).find((p) => p.id === first.id)).toMatchObject({ overrideTotal: 0, notes: null, status: 'filed' });
  });
});

describe('tax settings', () => {
  beforeEach(() => seed('b1', []));

  it('a business without a row reads the defaults; a save fills what it leaves out from them', async () => {
    expect(await getTaxSettings('b1')).toEqual({ businessId: 'b1', ...DEFAULT_TAX_SETTINGS });
    await saveTaxSettings('b1', { regime: 'simplified_revenue', simplifiedRate: 3, presetKey: 'kz_simplified', notes: undefined, vatInclusive: false });
    expect(await getTaxSettings('b1')).toEqual({ ...DEFAULT_TAX_SETTINGS, businessId: 'b1', regime: 'simplified_revenue', simplifiedRate: 3, presetKey: 'kz_simplified', vatInclusive: false });
    await saveTaxSettings('b1', { regime: 'vat_income', vatRate: 12, notes: 'Quarterly declaration' });
    expect(await getTaxSettings('b1')).toMatchObject({ regime: 'vat_income', vatRate: 12, simplifiedRate: 0, presetKey: null, notes: 'Quarterly declaration' });
  });

  it("online: the server's settings in the right shape win, any other shape reads the local row", async () => {
    await saveTaxSettings('b1', { regime: 'custom', vatRate: 7, periodType: 'annual' });
    server.online = true;
    server.get.set('/tax/settings', { regime: 'simplified', rate: 3 });
    expect(await getTaxSettings('b1')).toMatchObject({ regime: 'custom', vatRate: 7, periodType: 'annual' });
    server.get.set('/tax/settings', { regime: 'simplified_profit', periodType: 'quarterly', vatRate: 0, incomeTaxRate: 0, simplifiedRate: 15 });
    expect(await getTaxSettings('b1')).toMatchObject({ regime: 'simplified_profit', simplifiedRate: 15, periodType: 'quarterly' });
  });

  it('a save the server refuses is reported, and the local row is written all the same', async () => {
    server.online = true;
    server.patchOk = false;
    expect(await saveTaxSettings('b1', { regime: 'custom', vatRate: 5, notes: undefined })).toEqual({ refusedByServer: true });
    expect(server.patched).toEqual([['/tax/settings', { regime: 'custom', vatRate: 5 }]]);
    server.online = false;
    expect(await getTaxSettings('b1')).toMatchObject({ regime: 'custom', vatRate: 5 });
    expect(await saveTaxSettings('b1', { regime: 'custom' })).toEqual({ refusedByServer: false });
  });
});

describe('tax periods from the server', () => {
  beforeEach(() => seed('b1', [['sale', 'out', '2026-05-10T12:00:00.000Z', '2026-05-10T12:00:00.000Z', 1120]]));
  const answer = { id: 'srv-1', startDate: '2026-05-01', endDate: '2026-05-31', revenue: 10, costOfGoods: 2, profit: 8, vatAmount: 1, incomeTaxAmount: 1, totalTax: 2, status: 'draft' };

  it.each([
    ['the right shape is stored and answered', answer, 'srv-1', 10],
    ['dates that are no dates: computed locally', { ...answer, startDate: '05/01/2026' }, null, 1120],
    ['a figure as text: computed locally', { ...answer, revenue: '10' }, null, 1120],
    ['a refusal: computed locally', null, null, 1120],
  ])('%s', async (_name, reply, id, revenue) => {
    server.online = true;
    server.post = reply;
    const period = await calculateTaxPeriod('b1', '2026-05-01', '2026-05-31', kzVat);
    expect(period.revenue).toBe(revenue);
    if (id) expect(period.id).toBe(id);
    server.online = false;
    expect((await listTaxPeriods('b1')).map((p) => p.id)).toEqual([period.id]);
  });

  it('a list of periods with one unreadable entry falls back to the local table', async () => {
    const local = await calculateTaxPeriod('b1', '2026-05-01', '2026-05-31', kzVat);
    server.online = true;
    server.get.set('/tax/periods', [answer, { ...answer, id: 'srv-2', totalTax: null }]);
    expect((await listTaxPeriods('b1')).map((p) => p.id)).toEqual([local.id]);
    server.get.set('/tax/periods', [answer]);
    expect((await listTaxPeriods('b1')).map((p) => p.id)).toEqual(['srv-1']);
  });

  it('an update goes to the period by its id in the path, escaped', async () => {
    server.online = true;
    await updateTaxPeriod('b1', 'a/b?c', { status: 'filed' });
    expect(server.patched).toEqual([['/tax/periods/a%2Fb%3Fc', { status: 'filed' }]]);
  });
});
