import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb, roundTripsOf } from '../../../tests/unit/testDb';
import { seedPosDb } from '../../../tests/unit/posFixture';
import { signIn, signOut, takeQueued } from '../../../tests/unit/signedInOutbox';
import { lineTotal } from '@/app/money';
import { cartTotals } from '../rules/cartPricing';
import { ReturnBoundError } from '../rules/returnRules';
import { InputError } from '@/db/inputError';
import { deleteStockOperation } from '@/stock';
import type { SqlValue } from '@/db/types';
import type { PosPaymentMethod, PosReceiptLineInput, PosSaleInput } from '../types';
import { getPosReceipt } from './receipts';
import { getPosSessionReport } from './reports';
import { createPosReturn, createPosSale } from './sales';
import { openPosSession } from './shifts';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const NAMES: Record<string, string> = { milk: 'Milk', bread: 'Bread', water: 'Water' };
const PRICES: Record<string, number> = { milk: 1.1, bread: 2.2, water: 0.5 };

type Line = [productId: string, qty: number, discountPct?: number];

function lineInput([productId, qty, pct = 0]: Line): PosReceiptLineInput {
  const price = PRICES[productId];
  return { productId, productName: NAMES[productId], sku: productId.toUpperCase(), qty, price, discountPct: pct, lineTotal: lineTotal(price, qty, pct) };
}

let shiftId = '';

function sale(lines: Line[], discountPct: number, method: PosPaymentMethod, cashGiven?: number): PosSaleInput {
  const items = lines.map(lineInput);
  const totals = cartTotals(items, discountPct);
  const cardPart = method === 'mixed' ? 1 : 0;
  return {
    businessId: 'b1',
    sessionId: shiftId,
    warehouseId: 'w1',
    paymentMethod: method,
    items,
    subtotal: totals.subtotal,
    discountAmount: totals.discountAmount,
    total: totals.total,
    cashGiven: method === 'card' ? undefined : cashGiven,
    changeGiven: method === 'card' || cashGiven === undefined ? undefined : Math.round((cashGiven - (totals.total - cardPart)) * 100) / 100,
  };
}

const levels = async () =>
  Object.fromEntries(
    (await (await getDb()).select<{ product_id: string; qty: number }>("SELECT product_id, qty FROM stock_levels WHERE warehouse_id = 'w1' ORDER BY product_id")).map((r) => [r.product_id, r.qty]),
  );
const count = async (table: string) => (await (await getDb()).select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table}`))[0].n;

beforeEach(async () => {
  await seedPosDb();
  signOut();
  shiftId = await openPosSession({ businessId: 'b1', warehouseId: 'w1', cashierName: 'Anna', openingCash: 10 });
  signIn();
});

describe('a sale', () => {
  it.each([
    {
      name: 'cash, decimals that add up exactly',
      input: () => sale([['milk', 1], ['bread', 1]], 0, 'cash', 5),
      receipt: { subtotal: 3.3, discountAmount: 0, total: 3.3, cashGiven: 5, changeGiven: 1.7 },
      levels: { bread: 4, milk: 9, water: 48 },
      report: { totalSales: 3.3, cashSales: 3.3, cardSales: 0, expectedCash: 13.3 },
    },
    {
      name: 'card, line and cart discounts',
      input: () => sale([['milk', 3, 10], ['water', 24]], 15, 'card'),
      receipt: { subtotal: 14.97, discountAmount: 2.25, total: 12.72, cashGiven: null, changeGiven: null },
      levels: { bread: 5, milk: 7, water: 24 },
      report: { totalSales: 12.72, cashSales: 0, cardSales: 12.72, expectedCash: 10 },
    },
    {
      name: 'mixed, the cash part is cash and the card part card, beyond the stock',
      input: () => sale([['bread', 7]], 0, 'mixed', 20),
      receipt: { subtotal: 15.4, discountAmount: 0, total: 15.4, cashGiven: 20, changeGiven: 5.6 },
      levels: { bread: -2, milk: 10, water: 48 },
      report: { totalSales: 15.4, cashSales: 14.4, cardSales: 1, expectedCash: 24.4 },
    },
  ])('$name', async ({ input, receipt, levels: expectedLevels, report }) => {
    const given = input();
    const sold = await createPosSale(given);
    const stored = await getPosReceipt(sold.id);
    const id = sold.id;
    // The receipt the sale answers with is the one stored.
    expect(sold).toEqual(stored);
    expect(stored).toMatchObject({ type: 'sale', sessionId: shiftId, paymentMethod: given.paymentMethod, ...receipt });
    expect(stored?.receiptNumber).toMatch(/^CHK-\d{8}-\d{4}$/);
    expect(stored?.items?.map((i) => [i.productId, i.qty, i.lineTotal])).toEqual(given.items.map((i) => [i.productId, i.qty, i.lineTotal]));
    expect(await levels()).toEqual(expectedLevels);
    const [operation] = await (await getDb()).select<Record<string, unknown>>('SELECT id, type, document_number, note, created_by FROM stock_operations');
    expect(operation).toEqual({ id: stored?.stockOperationId, type: 'out', document_number: stored?.receiptNumber, note: `Продажа: ${stored?.receiptNumber}`, created_by: 'pos' });
    expect(await getPosSessionReport(shiftId)).toMatchObject({ receiptCount: 1, ...report });

    const queued = (await (await takeQueued()));
    const n = given.items.length;
    expect(queued).toHaveLength(3 * n + 3);
    expect(queued.map((op) => op.entity)).toEqual([
      'pos_receipts',
      ...Array(n).fill('pos_receipt_items'),
      ...Array(n).fill('stock_levels'),
      'stock_operations',
      ...Array(n).fill('stock_operation_items'),
      'pos_receipts',
    ]);
    expect(queued[0].payload).toMatchObject({ id, total: receipt.total });
    expect(queued[0].payload).not.toHaveProperty('stock_operation_id');
    expect(queued.at(-1)?.payload).toEqual({ id, stock_operation_id: stored?.stockOperationId });
  });

  it('signed out writes the same and queues nothing', async () => {
    signOut();
    await createPosSale(sale([['milk', 2]], 0, 'cash', 5));
    expect(await levels()).toMatchObject({ milk: 8 });
    expect((await (await takeQueued()))).toEqual([]);
  });

  it('two sales of a day that draw the same number get different numbers, and so do their stock documents', async () => {
    const random = vi.spyOn(Math, 'random').mockReturnValue(0);
    try {
      const first = (await createPosSale(sale([['milk', 1]], 0, 'card'))).id;
      const second = (await createPosSale(sale([['bread', 1]], 0, 'card'))).id;
      const numbers = [(await getPosReceipt(first))!.receiptNumber, (await getPosReceipt(second))!.receiptNumber];
      expect(numbers[0]).toMatch(/^CHK-\d{8}-1000$/);
      expect(numbers[1]).toMatch(/^CHK-\d{8}-1001$/);
      const documents = await (await getDb()).select<{ document_number: string }>("SELECT document_number FROM stock_operations WHERE created_by = 'pos' ORDER BY document_number");
      expect(documents.map((d) => d.document_number)).toEqual(numbers);
    } finally {
      random.mockRestore();
    }
  });

  it('a failure at the stock step leaves no receipt, no lines, no stock change and nothing queued', async () => {
    const db = await getDb();
    await db.execute("CREATE TRIGGER fail_stock BEFORE INSERT ON stock_operation_items BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    await expect(createPosSale(sale([['milk', 1], ['bread', 2]], 5, 'cash', 10))).rejects.toThrow(/disk full/);
    expect([await count('pos_receipts'), await count('pos_receipt_items'), await count('stock_operations')]).toEqual([0, 0, 0]);
    expect(await levels()).toEqual({ bread: 5, milk: 10, water: 48 });
    expect((await (await takeQueued()))).toEqual([]);
  });

  it.each([
    { name: 'a quantity of 0', edit: (s: PosSaleInput) => ({ ...s, items: [{ ...s.items[0], qty: 0 }] }), message: /quantity must be a number above 0/ },
    { name: 'a negative quantity', edit: (s: PosSaleInput) => ({ ...s, items: [{ ...s.items[0], qty: -1 }] }), message: /quantity/ },
    { name: 'a price that is no number', edit: (s: PosSaleInput) => ({ ...s, items: [{ ...s.items[0], price: NaN }] }), message: /price must be a number/ },
    { name: 'cash less than the amount due', edit: (s: PosSaleInput) => ({ ...s, cashGiven: 1 }), message: /less than the amount due/ },
    { name: 'a total that does not match', edit: (s: PosSaleInput) => ({ ...s, total: s.total + 0.01 }), message: /total does not match/ },
    { name: 'a line total that does not match', edit: (s: PosSaleInput) => ({ ...s, items: [{ ...s.items[0], lineTotal: 99 }] }), message: /line total/ },
    { name: 'no lines', edit: (s: PosSaleInput) => ({ ...s, items: [] }), message: /no lines/ },
    { name: 'a quantity of 0.0000001', edit: (s: PosSaleInput) => ({ ...s, items: [{ ...s.items[0], qty: 0.0000001, lineTotal: 0 }], subtotal: 0, total: 0 }), message: /thousandths/ },
    { name: 'a 25-digit quantity', edit: (s: PosSaleInput) => ({ ...s, items: [{ ...s.items[0], qty: 1e24 }] }), message: /thousandths/ },
    { name: 'change larger than the cash given', edit: (s: PosSaleInput) => ({ ...s, changeGiven: 50 }), message: /change does not match/ },
    { name: 'mixed change as large as the cash', edit: (s: PosSaleInput) => ({ ...s, paymentMethod: 'mixed' as const, changeGiven: 5 }), message: /change does not match/ },
    { name: 'a product of another business', edit: (s: PosSaleInput) => ({ ...s, items: [{ ...s.items[0], productId: 'foreign' }] }), message: /Line 1 \(Milk\): the product is not found/ },
    { name: 'a warehouse of another business', edit: (s: PosSaleInput) => ({ ...s, warehouseId: 'w-foreign' }), message: /warehouse is not found/ },
    { name: 'an archived warehouse', edit: (s: PosSaleInput) => ({ ...s, warehouseId: 'w2' }), message: /warehouse is archived/ },
    { name: 'a shift already closed', edit: (s: PosSaleInput) => s, closeShift: true, message: /shift is already closed/ },
  ])('refuses $name and writes nothing', async ({ edit, message, closeShift }) => {
    const db = await getDb();
    await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b2', 'Other', 'retail', 'T', 'T')");
    await db.execute("INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w-foreign', 'b2', 'Theirs', 'T', 'T')");
    await db.execute("INSERT INTO products (id, business_id, name, sale_price, created_at, updated_at) VALUES ('foreign', 'b2', 'Theirs', 1.1, 'T', 'T')");
    await db.execute("UPDATE warehouses SET is_active = 0 WHERE id = 'w2'");
    if (closeShift) await db.execute("UPDATE pos_sessions SET status = 'closed' WHERE id = ?", [shiftId]);
    const levelsBefore = await levels();
    await expect(createPosSale(edit(sale([['milk', 2]], 0, 'cash', 5)))).rejects.toThrow(InputError);
    await expect(createPosSale(edit(sale([['milk', 2]], 0, 'cash', 5)))).rejects.toThrow(message);
    expect([await count('pos_receipts'), await count('stock_operations')]).toEqual([0, 0]);
    expect(await levels()).toEqual(levelsBefore);
    expect(await takeQueued()).toEqual([]);
  });
});

describe('a return', () => {
  const returnOf = (saleId: string, lines: [string, number][]) =>
    createPosReturn({
      businessId: 'b1',
      sessionId: shiftId,
      warehouseId: 'w1',
      paymentMethod: 'cash',
      returnForId: saleId,
      items: lines.map(([productId, qty]) => ({ ...lineInput([productId, qty]), lineTotal: 0 })),
      subtotal: 0,
      total: 0,
    });

  it('is bounded by what earlier returns of the sale took back, refunds the discounted share and restocks', async () => {
    // 3 × 1.1 and 2 × 2.2 with 10 % off: 7.70 less 0.77 = 6.93 paid.
    const saleId = (await createPosSale(sale([['milk', 3], ['bread', 2]], 10, 'cash', 10))).id;
    (await (await takeQueued()));
    const first = await returnOf(saleId, [['milk', 2]]);
    expect(await getPosReceipt(first)).toMatchObject({ type: 'return', returnForId: saleId, subtotal: 1.98, total: 1.98, discountAmount: 0, cashGiven: null });
    expect((await (await takeQueued()))).toHaveLength(6);
    const second = await returnOf(saleId, [['milk', 1], ['bread', 2]]);
    expect((await getPosReceipt(second))?.items?.map((i) => [i.productId, i.qty, i.lineTotal])).toEqual([['milk', 1, 0.99], ['bread', 2, 3.96]]);
    // Everything back: the refunds add up to what was paid.
    expect(1.98 + 0.99 + 3.96).toBeCloseTo(6.93, 10);
    expect(await levels()).toMatchObject({ milk: 10, bread: 5 });

    await expect(returnOf(saleId, [['milk', 1]])).rejects.toThrow(ReturnBoundError);
    expect(await count('pos_receipts')).toBe(3);
    expect((await (await takeQueued()))).toHaveLength(9);
    // Paid back in cash: the drawer holds its opening cash again.
    expect(await getPosSessionReport(shiftId)).toMatchObject({ returnCount: 2, totalReturns: 6.93, netRevenue: 0, expectedCash: 10 });
    const [operation] = await (await getDb()).select<Record<string, unknown>>("SELECT type, note FROM stock_operations WHERE type = 'in' LIMIT 1");
    expect(operation.note).toMatch(/^Возврат: RET-\d{8}-\d{4}$/);
  });

  it('keeps the stock documents of a sale and of its return while their receipts exist', async () => {
    const saleId = (await createPosSale(sale([['milk', 3]], 0, 'card'))).id;
    const returnId = await returnOf(saleId, [['milk', 1]]);
    (await (await takeQueued()));
    for (const receiptId of [saleId, returnId]) {
      const { stockOperationId, receiptNumber } = (await getPosReceipt(receiptId))!;
      const refused = await deleteStockOperation(stockOperationId!).catch((error: unknown) => error);
      expect(refused).toBeInstanceOf(InputError);
      expect((refused as InputError).message).toBe(`The document belongs to till receipt ${receiptNumber}: make a return instead`);
    }
    expect([await count('stock_operations'), await count('stock_operation_items')]).toEqual([2, 2]);
    expect(await levels()).toMatchObject({ milk: 8 });
    expect(await takeQueued()).toEqual([]);
  });

  it.each([
    { name: 'more than was sold', lines: [['milk', 4]] as [string, number][], error: ReturnBoundError },
    { name: 'a product not on the sale', lines: [['water', 1]] as [string, number][], error: ReturnBoundError },
    { name: 'a quantity of 0', lines: [['milk', 0]] as [string, number][], error: InputError },
  ])('refuses $name and writes nothing', async ({ lines, error }) => {
    const saleId = (await createPosSale(sale([['milk', 3]], 0, 'card'))).id;
    (await (await takeQueued()));
    await expect(returnOf(saleId, lines)).rejects.toThrow(error);
    expect(await count('pos_receipts')).toBe(1);
    expect((await (await takeQueued()))).toEqual([]);
  });

  it('refuses a return of a return or of an unknown receipt', async () => {
    const saleId = (await createPosSale(sale([['milk', 3]], 0, 'card'))).id;
    const returnId = await returnOf(saleId, [['milk', 1]]);
    await expect(returnOf(returnId, [['milk', 1]])).rejects.toThrow(/not found/);
    await expect(returnOf('missing', [['milk', 1]])).rejects.toThrow(/not found/);
  });
});

// Another receipt of today with the number a draw of 0 gives.
const TAKE_FIRST_NUMBER =
  "INSERT INTO pos_receipts (id, business_id, session_id, warehouse_id, receipt_number, type, payment_method, subtotal, discount_amount, total, created_at) SELECT 'other', 'b1', id, 'w1', 'CHK-' || strftime('%Y%m%d', 'now', 'localtime') || '-1000', 'sale', 'card', 0, 0, 0, strftime('%Y-%m-%dT%H:%M:%fZ', 'now') FROM pos_sessions";

describe('round trips', () => {
  // `count` more products, each with a stock of 5, named into the price and name tables of the fixture.
  async function moreProducts(count: number): Promise<string[]> {
    const db = await getDb();
    const ids = Array.from({ length: count }, (_, i) => `extra-${count}-${i}`);
    for (const id of ids) {
      NAMES[id] = id;
      PRICES[id] = 1;
      await db.execute("INSERT INTO products (id, business_id, name, sale_price, created_at, updated_at) VALUES (?, 'b1', ?, 1, 'T', 'T')", [id, id]);
      await db.execute("INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, 'w1', 5, 'T')", [id]);
    }
    return ids;
  }

  it('a sale of 400 lines and its return take as many round trips as those of 2 lines', async () => {
    const [few, many] = [await moreProducts(2), await moreProducts(400)];
    const saleOf = (ids: string[]) => sale(ids.map((id): Line => [id, 2]), 0, 'card');
    let manyId = '';
    const saleTrips = await roundTripsOf(() => createPosSale(saleOf(few)));
    expect(await roundTripsOf(async () => (manyId = (await createPosSale(saleOf(many))).id))).toBe(saleTrips);
    expect(await count('pos_receipt_items')).toBe(402);
    expect(await levels()).toMatchObject({ [many[399]]: 3 });
    const fewId = (await (await getDb()).select<{ id: string }>("SELECT id FROM pos_receipts WHERE id != ? AND type = 'sale'", [manyId]))[0].id;
    const returnOf = (saleId: string, ids: string[]) =>
      createPosReturn({ businessId: 'b1', sessionId: shiftId, warehouseId: 'w1', paymentMethod: 'cash', returnForId: saleId, items: ids.map((id) => lineInput([id, 1])), subtotal: 0, total: 0 });
    const returnTrips = await roundTripsOf(() => returnOf(fewId, few));
    expect(await roundTripsOf(() => returnOf(manyId, many))).toBe(returnTrips);
    expect(await levels()).toMatchObject({ [many[399]]: 4 });
  });

  it('a sale is one transaction batch, its levels queued as they stand after it', async () => {
    const given = sale([['milk', 2], ['bread', 1], ['milk', 1]], 0, 'card');
    expect(await roundTripsOf(() => createPosSale(given))).toBe(1);
    const stored = await (await getDb()).select<Record<string, unknown>>("SELECT product_id AS productId, warehouse_id AS warehouseId, qty, updated_at AS updatedAt FROM stock_levels WHERE product_id IN ('milk', 'bread') ORDER BY product_id DESC");
    const queuedLevels = (await takeQueued()).filter((op) => op.entity === 'stock_levels');
    expect(queuedLevels.map((op) => [op.entityId, op.payload])).toEqual(stored.map((row) => [`${row.productId}:${row.warehouseId}`, row]));
    expect(stored.map((row) => row.qty)).toEqual([7, 4]);
  });

  it('a sale finds its products and its number\'s receipts by key, not by walking the business\'s', async () => {
    const db = await getDb();
    const sent: { sql: string; values?: SqlValue[] }[] = [];
    const [select, batch] = [db.select.bind(db), db.transactionBatch.bind(db)];
    vi.spyOn(db, 'select').mockImplementation((sql, values) => (sent.push({ sql, values }), select(sql, values)));
    vi.spyOn(db, 'transactionBatch').mockImplementation((statements) => (sent.push(...statements), batch(statements)));
    // The drawn number is taken, so the sale also reads what it is checked against and sends a second batch.
    await db.execute(TAKE_FIRST_NUMBER);
    vi.spyOn(Math, 'random').mockReturnValue(0);
    await createPosSale(sale([['milk', 2], ['bread', 1]], 0, 'card'));
    vi.restoreAllMocks();
    const [productSteps, numberSteps]: string[][] = [[], []];
    for (const { sql, values } of sent) {
      const plan = (await select<{ detail: string }>(`EXPLAIN QUERY PLAN ${sql}`, values)).map((step) => step.detail);
      productSteps.push(...plan.filter((detail) => /\bproducts\b/.test(detail)));
      if (/receipt_number = \?/.test(sql)) numberSteps.push(...plan.filter((detail) => /\bpos_receipts\b/.test(detail)));
    }
    // The refused batch's check, the read, the second batch's check.
    expect(productSteps).toHaveLength(3);
    for (const step of productSteps) expect(step).toMatch(/^SEARCH products USING (INDEX sqlite_autoindex_products_1|PRIMARY KEY) \(id=\?\)$/);
    // The two checks.
    expect(numberSteps).toEqual(Array(2).fill('SEARCH pos_receipts USING COVERING INDEX idx_pos_receipts_number (business_id=? AND receipt_number=?)'));
  });

  // What the sale was planned against changes between its read and its batch (another till, another window).
  it.each([
    { name: 'the shift is closed', meanwhile: "UPDATE pos_sessions SET status = 'closed'", refusal: /shift is already closed/ },
    { name: 'the warehouse is archived', meanwhile: "UPDATE warehouses SET is_active = 0 WHERE id = 'w1'", refusal: /warehouse is archived/ },
    {
      name: 'another sale takes the receipt number',
      meanwhile: TAKE_FIRST_NUMBER,
      refusal: undefined,
    },
  ])('when $name meanwhile, the batch writes nothing and the sale is planned again', async ({ meanwhile, refusal }) => {
    const db = await getDb();
    const batch = db.transactionBatch.bind(db);
    vi.spyOn(db, 'transactionBatch').mockImplementationOnce(async (statements) => {
      await db.execute(meanwhile);
      return batch(statements);
    });
    const random = vi.spyOn(Math, 'random').mockReturnValue(0);
    try {
      const selling = createPosSale(sale([['milk', 1]], 0, 'card'));
      if (refusal) {
        await expect(selling).rejects.toThrow(InputError);
        await expect(selling).rejects.toThrow(refusal);
        expect([await count('pos_receipts'), await count('stock_operations')]).toEqual([0, 0]);
        expect(await levels()).toMatchObject({ milk: 10 });
        expect(await takeQueued()).toEqual([]);
      } else {
        const stored = await getPosReceipt((await selling).id);
        expect(stored?.receiptNumber).toMatch(/^CHK-\d{8}-1001$/);
        expect(await levels()).toMatchObject({ milk: 9 });
      }
    } finally {
      random.mockRestore();
    }
  });

  it('a line failing in the middle of the batch leaves no receipt, line, stock change or queued operation', async () => {
    const ids = await moreProducts(300);
    const db = await getDb();
    await db.execute(`CREATE TRIGGER refuse_line BEFORE INSERT ON pos_receipt_items WHEN NEW.product_id = '${ids[200]}' BEGIN SELECT RAISE(ABORT, 'line refused'); END`);
    const before = await levels();
    await expect(createPosSale(sale(ids.map((id): Line => [id, 1]), 0, 'card'))).rejects.toThrow(/^line refused$/);
    expect([await count('pos_receipts'), await count('pos_receipt_items'), await count('stock_operations')]).toEqual([0, 0, 0]);
    expect(await levels()).toEqual(before);
    expect((await (await takeQueued()))).toEqual([]);
  });
});
