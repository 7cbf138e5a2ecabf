import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { runMigrations } from '@/db/migrations/runner';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { getAbcAnalysis } from './abcAnalysis';
import { getClientDebtTotal, getDashboardStats, getPeriodStats, listRecentOperations, listTopProducts } from './dashboardQueries';
import { listLowStockProducts } from './lowStockProducts';
import { getMovementTotals, listMovementRows, MOVEMENT_ROW_LIMIT } from './movementRows';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const T = '2026-03-10T12:00:00.000Z';

interface Line {
  product: string;
  qty: number;
  price: number;
}

async function exec(sql: string, values: (string | number | null)[] = []) {
  await (await getDb()).execute(sql, values);
}

async function product(id: string, p: { biz?: string; name?: string; price?: number; min?: number; active?: boolean; unit?: string } = {}) {
  await exec(
    'INSERT INTO products (id, business_id, name, sku, purchase_price, min_stock, is_active, unit_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)',
    [id, p.biz ?? 'b1', p.name ?? id, `SKU-${id}`, p.price ?? 0, p.min ?? 0, p.active === false ? 0 : 1, p.unit ?? 'unit_pcs', T, T],
  );
}

async function level(productId: string, warehouseId: string, qty: number) {
  await exec('INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, ?, ?, ?)', [productId, warehouseId, qty, T]);
}

let lineNo = 0;
async function operation(id: string, type: string, at: string, lines: Line[], o: { biz?: string; warehouse?: string; counterparty?: string } = {}) {
  await exec(
    'INSERT INTO stock_operations (id, business_id, type, warehouse_id, document_number, counterparty_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)',
    [id, o.biz ?? 'b1', type, o.warehouse ?? 'w1', `DOC-${id}`, o.counterparty ?? null, at, at],
  );
  for (const line of lines) {
    lineNo += 1;
    await exec('INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES (?, ?, ?, ?, ?)', [
      `${id}-line-${String(lineNo).padStart(4, '0')}`,
      id,
      line.product,
      line.qty,
      line.price,
    ]);
  }
}

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  for (const biz of ['b1', 'b2']) {
    await exec("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES (?, ?, 'retail', ?, ?)", [biz, biz, T, T]);
  }
  await exec("INSERT INTO warehouses (id, business_id, name, is_active, created_at, updated_at) VALUES ('w1', 'b1', 'Main', 1, ?, ?), ('w2', 'b1', 'Back', 0, ?, ?), ('wx', 'b2', 'Other', 1, ?, ?)", [T, T, T, T, T, T]);
});

describe('an empty business', () => {
  it('has four zero figures, empty lists, no client debt and no ABC rows', async () => {
    expect(await getDashboardStats('b1')).toEqual({ stockValue: 0, productCount: 0, warehouseCount: 2, lowStockCount: 0 });
    expect(await getDashboardStats('nobody')).toEqual({ stockValue: 0, productCount: 0, warehouseCount: 0, lowStockCount: 0 });
    expect(await getPeriodStats('b1')).toEqual({ revenue: 0, stockIn: 0, operationsCount: 0 });
    expect(await listRecentOperations('b1')).toEqual([]);
    expect(await listTopProducts('b1')).toEqual([]);
    expect(await listMovementRows('b1')).toEqual([]);
    expect(await getMovementTotals('b1')).toEqual({ count: 0, inTotal: 0, outTotal: 0 });
    expect(await listLowStockProducts('b1')).toEqual([]);
    expect(await getClientDebtTotal('b1')).toBe(0);
    expect(await getAbcAnalysis('b1')).toEqual([]);
  });
});

describe('stock figures and low stock', () => {
  beforeEach(async () => {
    await product('even', { price: 2.5, min: 5 });
    await product('short', { price: 1.1, min: 5, name: 'Beta' });
    await product('empty', { min: 2, name: 'Alpha' });
    await product('tie', { min: 2, name: 'Beta' });
    await product('nounit', { min: 4, unit: 'unit_gone' });
    await product('negative', { price: 10, min: 1 });
    await product('kg', { price: 3, min: 1 });
    await product('archived', { price: 100, min: 50, active: false });
    await product('foreign', { biz: 'b2', price: 100, min: 50 });
    await level('even', 'w1', 3);
    await level('even', 'w2', 2);
    await level('short', 'w1', 3);
    await level('short', 'w2', 1);
    await level('nounit', 'w1', 1);
    await level('negative', 'w1', -2);
    await level('kg', 'w1', 0.25);
    await level('archived', 'w1', 1);
    await level('foreign', 'wx', 1);
  });

  it('counts active products, every warehouse and the stock value of this business only', async () => {
    // 5 * 2.5 + 4 * 1.1 - 2 * 10 + 0.25 * 3
    expect(await getDashboardStats('b1')).toEqual({ stockValue: -2.35, productCount: 7, warehouseCount: 2, lowStockCount: 6 });
  });

  it('lists what the dashboard counts, largest deficit first, ties by name then id, a missing unit included', async () => {
    const rows = await listLowStockProducts('b1');
    expect(rows.map((row) => [row.id, row.totalStock, row.deficit, row.unitShortName])).toEqual([
      ['negative', -2, 3, 'шт'],
      ['nounit', 1, 3, null],
      ['empty', 0, 2, 'шт'],
      ['tie', 0, 2, 'шт'],
      ['short', 4, 1, 'шт'],
      ['kg', 0.25, 0.75, 'шт'],
    ]);
    expect(rows).toHaveLength((await getDashboardStats('b1')).lowStockCount);
    expect(rows[4]).toMatchObject({ name: 'Beta', sku: 'SKU-short', minStock: 5, packageName: null, packageSize: null });
  });
});

describe('documents and their lines', () => {
  beforeEach(async () => {
    for (const id of ['a', 'b', 'c', 'd', 'gone']) await product(id, { name: id.toUpperCase(), active: id !== 'gone' });
    await product('foreign', { biz: 'b2' });
    await exec("INSERT INTO counterparties (id, business_id, kind, name, created_at, updated_at) VALUES ('cp', 'b1', 'client', 'Client', ?, ?)", [T, T]);
    await operation('in1', 'in', '2026-03-01T09:00:00.000Z', [{ product: 'a', qty: 10, price: 1 }, { product: 'd', qty: 5, price: 2 }]);
    await operation('out1', 'out', '2026-03-02T10:00:00.000Z', [{ product: 'a', qty: 0.25, price: 0.1 }, { product: 'a', qty: 0.25, price: 0.2 }], { counterparty: 'cp' });
    await operation('out2', 'out', '2026-03-03T10:00:00.000Z', [{ product: 'b', qty: 3, price: 0.1 }, { product: 'gone', qty: 1, price: 50 }]);
    await operation('adj', 'adjustment', '2026-03-04T10:00:00.000Z', []);
    await operation('tr', 'transfer', '2026-03-04T10:00:00.000Z', [{ product: 'c', qty: 1, price: 0 }], { warehouse: 'w2' });
    await operation('xout', 'out', '2026-03-04T11:00:00.000Z', [{ product: 'foreign', qty: 1, price: 999 }], { biz: 'b2', warehouse: 'wx' });
  });

  it('sums the period exactly in minor units and counts operations without lines', async () => {
    // 0.025 + 0.05 rounded per line, 0.30, 50
    expect(await getPeriodStats('b1')).toEqual({ revenue: 50.38, stockIn: 20, operationsCount: 5 });
    expect(await getPeriodStats('b1', { dateFrom: '2026-03-03T00:00:00.000Z' })).toEqual({ revenue: 50.3, stockIn: 0, operationsCount: 3 });
  });

  it('lists recent operations newest first, ties by id, with their line counts and values', async () => {
    const rows = await listRecentOperations('b1', 3);
    expect(rows.map((row) => [row.id, row.itemCount, row.totalValue, row.warehouseName])).toEqual([
      ['tr', 1, 0, 'Back'],
      ['adj', 0, 0, 'Main'],
      ['out2', 2, 50.3, 'Main'],
    ]);
    expect(rows[2]).toMatchObject({ type: 'out', documentNumber: 'DOC-out2', createdAt: '2026-03-03T10:00:00.000Z' });
  });

  it('ranks only the stock-outs of active products; a received-only product is never a top product', async () => {
    expect(await listTopProducts('b1')).toEqual([
      { id: 'b', name: 'B', sku: 'SKU-b', outValue: 0.3, outQty: 3 },
      { id: 'a', name: 'A', sku: 'SKU-a', outValue: 0.08, outQty: 0.5 },
    ]);
    expect(await listTopProducts('b1', 5, { dateTo: '2026-03-03T00:00:00.000Z' })).toEqual([{ id: 'a', name: 'A', sku: 'SKU-a', outValue: 0.08, outQty: 0.5 }]);
  });

  it('keys movement rows by line, leaves archived products out and totals the whole filter', async () => {
    const rows = await listMovementRows('b1');
    expect(rows.map((row) => [row.id, row.operationId, row.qty, row.total])).toEqual([
      [expect.stringMatching(/^tr-line/), 'tr', 1, 0],
      [expect.stringMatching(/^out2-line/), 'out2', 3, 0.3],
      [expect.stringMatching(/^out1-line/), 'out1', 0.25, 0.03],
      [expect.stringMatching(/^out1-line/), 'out1', 0.25, 0.05],
      [expect.stringMatching(/^in1-line/), 'in1', 10, 10],
      [expect.stringMatching(/^in1-line/), 'in1', 5, 10],
    ]);
    expect(rows[0]).toMatchObject({ type: 'transfer', warehouseName: 'Back', productName: 'C', sku: 'SKU-c', documentNumber: 'DOC-tr' });
    expect(await getMovementTotals('b1')).toEqual({ count: 6, inTotal: 20, outTotal: 0.38 });
    expect(await listMovementRows('b1', { productId: 'a', warehouseId: 'w1' })).toHaveLength(3);
    expect(await getMovementTotals('b1', { warehouseId: 'w2' })).toEqual({ count: 1, inTotal: 0, outTotal: 0 });
  });

  it('subtracts every client payment from stock-outs to counterparties, never below 0', async () => {
    expect(await getClientDebtTotal('b1')).toBe(0.08);
    await exec("INSERT INTO client_payments (id, business_id, client_id, amount, paid_at, created_at) VALUES ('p1', 'b1', 'cp', 0.05, ?, ?)", [T, T]);
    expect(await getClientDebtTotal('b1')).toBe(0.03);
    await exec("INSERT INTO client_payments (id, business_id, client_id, amount, paid_at, created_at) VALUES ('p2', 'b1', 'cp', 7, ?, ?)", [T, T]);
    expect(await getClientDebtTotal('b1')).toBe(0);
  });
});

describe('the newest 500 movement lines', () => {
  it('shows the newest 500 and counts every line', async () => {
    await product('a');
    const db = await getDb();
    const ops = Array.from({ length: 520 }, (_, n) => [`op${n}`, new Date(Date.UTC(2026, 0, 1) + n * 60_000).toISOString()]);
    await db.execute(
      `INSERT INTO stock_operations (id, business_id, type, warehouse_id, created_at, updated_at) VALUES ${ops.map(() => "(?, 'b1', 'in', 'w1', ?, ?)").join(', ')}`,
      ops.flatMap(([id, at]) => [id, at, at]),
    );
    await db.execute(`INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) SELECT id || '-l', id, 'a', 1, 1 FROM stock_operations`);
    const rows = await listMovementRows('b1');
    expect(rows).toHaveLength(MOVEMENT_ROW_LIMIT);
    expect(rows[0].operationId).toBe('op519');
    expect(rows.at(-1)?.operationId).toBe('op20');
    expect(await getMovementTotals('b1')).toEqual({ count: 520, inTotal: 520, outTotal: 0 });
  });
});

describe('ABC over all time', () => {
  it.each([
    { name: 'the classic split', revenues: [50, 30, 15, 5], classes: 'AABC' },
    { name: 'a cumulative share of exactly 95 in floats above it', revenues: [103, 21, 9, 7], classes: 'ABBC' },
    { name: 'no sales at all', revenues: [0, 0], classes: 'CC' },
  ])('$name', async ({ revenues, classes }) => {
    for (const [n, revenue] of revenues.entries()) {
      await product(`p${n}`, { name: `P${n}` });
      if (revenue > 0) await operation(`o${n}`, 'out', T, [{ product: `p${n}`, qty: 1, price: revenue }]);
    }
    const rows = await getAbcAnalysis('b1');
    expect(rows.map((row) => row.class).join('')).toBe(classes);
    expect(rows.map((row) => row.revenue)).toEqual(revenues);
  });

  it('includes products without sales, leaves archived and received stock out, and orders ties by name then id', async () => {
    await product('z', { name: 'Same' });
    await product('y', { name: 'Same' });
    await product('x', { name: 'Earlier' });
    await product('old', { active: false });
    await operation('o1', 'out', T, [{ product: 'z', qty: 2, price: 5 }, { product: 'y', qty: 1, price: 10 }, { product: 'old', qty: 1, price: 1000 }]);
    await operation('i1', 'in', T, [{ product: 'x', qty: 100, price: 100 }]);
    const rows = await getAbcAnalysis('b1');
    expect(rows.map((row) => [row.id, row.revenue, row.share, row.cumShare, row.class])).toEqual([
      ['y', 10, 50, 50, 'A'],
      ['z', 10, 50, 100, 'C'],
      ['x', 0, 0, 100, 'C'],
    ]);
  });
});

describe('local calendar days', () => {
  const originalZone = process.env.TZ;
  afterEach(() => {
    process.env.TZ = originalZone;
  });

  it.each([
    { zone: 'Asia/Almaty', inside: ['2026-03-09T19:00:00.000Z', '2026-03-10T18:59:59.999Z'], outside: ['2026-03-09T18:59:59.999Z', '2026-03-10T19:00:00.000Z'] },
    { zone: 'America/New_York', inside: ['2026-03-10T04:00:00.000Z', '2026-03-11T03:59:59.999Z'], outside: ['2026-03-10T03:59:59.999Z', '2026-03-11T04:00:00.000Z'] },
  ])('a day in $zone takes in its first and last instant and nothing of the days around', async ({ zone, inside, outside }) => {
    process.env.TZ = zone;
    await product('a');
    for (const [n, at] of [...inside, ...outside].entries()) await operation(`o${n}`, 'out', at, [{ product: 'a', qty: 1, price: 1 }]);
    const day = { dateFrom: new Date(2026, 2, 10).toISOString(), dateTo: new Date(2026, 2, 11).toISOString() };
    expect((await listMovementRows('b1', day)).map((row) => row.createdAt).sort()).toEqual(inside);
    expect(await getPeriodStats('b1', day)).toEqual({ revenue: 2, stockIn: 0, operationsCount: 2 });
  });
});

describe('query plans', () => {
  it('no report statement makes SQLite build a transient index', async () => {
    const db = await getDb();
    const select = vi.spyOn(db, 'select');
    const range = { dateFrom: '2026-03-01T00:00:00.000Z', dateTo: '2026-04-01T00:00:00.000Z' };
    await Promise.all([
      getDashboardStats('b1'),
      getPeriodStats('b1', range),
      getPeriodStats('b1'),
      listRecentOperations('b1', 8, range),
      listRecentOperations('b1'),
      listTopProducts('b1', 5, range),
      listTopProducts('b1'),
      getClientDebtTotal('b1'),
      listMovementRows('b1', { productId: 'a', warehouseId: 'w1', ...range }),
      getMovementTotals('b1', range),
      listLowStockProducts('b1'),
      getAbcAnalysis('b1'),
    ]);
    const statements = select.mock.calls.slice();
    select.mockRestore();
    expect(statements).toHaveLength(12);
    for (const [sql, values] of statements) {
      const plan = await db.select<{ detail: string }>(`EXPLAIN QUERY PLAN ${sql}`, values);
      expect(plan.map((step) => step.detail).join('\n'), sql).not.toMatch(/AUTOMATIC/);
    }
  });
});
