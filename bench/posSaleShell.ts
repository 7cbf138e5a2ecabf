// The till in the real shell with 100,000 products in the catalogue: the time from a scanned code's Enter to its
// line showing in the cart; a sale of 20 lines through createPosSale itself (its one transaction batch through the
// page's DbHandle, the bridge and the SQL plugin, called in the page); and a sale from the payment's confirmation
// to the payment dialog closed and to the receipt painted with its lines. Beside them the same statements: sent
// over the bridge by the page with no application code, and run by SQLite's C API (build/sqliteReference, the
// plugin's settings) in one long-lived process on the shell's own database file, warm, in rounds alternating with
// the till; a round's figure of it is the mean of as many sales as createPosSale's.
import { fileURLToPath } from 'node:url';
import { receiptWithItemsRead } from '@/pos/repositories/receipts';
import type { PosSaleInput } from '@/pos/types';
import { startShellWithRows, shellDatabaseFile } from '../tests/e2e/support/shellBusiness';
import { ShellDriver, stopShell, type ShellSession } from '../tests/e2e/support/shellDriver';
import { CLICK, shown } from '../tests/e2e/support/shellPage';
import { localBusiness } from '../tests/e2e/support/storedBusiness';
import { comparisonTable, ratioOf, type Rounds } from './support/figures';
import { pageUntil } from './support/pageUntil';
import { shellScript } from './support/shellScript';
import { withSqliteReference } from './support/sqliteReference';
import type { Statement } from './support/statements';
import { median } from './support/timing';

const PRODUCTS = 100_000;
const LINES = 20;
const RUNS = 9;
// createPosSale's sales per round, timed as one run (the page's clock counts whole milliseconds).
const SALES_PER_ROUND = 10;
const SETTLE_MS = 1_000;
// Between createPosSale's sales, as between the reference's rounds: commits back to back cost more.
const SALE_PAUSE_MS = 100;
const T = '2026-01-01T00:00:00.000Z';
const shop = { ...localBusiness('b-bench', 'Bench shop'), currency: 'RUB' };
const barcode = (i: number) => String(4600000000000 + i);

// One statement for the catalogue, so the seed stays one short transaction.
const seed = [
  { sql: 'INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', values: ['w1', shop.id, 'Main', T, T] },
  {
    sql: `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ${PRODUCTS - 1})
          INSERT INTO products (id, business_id, name, sku, barcode, sale_price, created_at, updated_at)
          SELECT 'p' || i, ?, 'Product ' || i, 'SKU-' || i, CAST(4600000000000 + i AS TEXT), (i % 997) + 0.5, ?, ? FROM n`,
    values: [shop.id, T, T],
  },
];

type SaleStatement = Statement & { refuseOnRow?: true };

// The statements of one sale as createPosSale sends them (signed out, so no outbox rows), one transaction: the
// check that the shift, the warehouse, the products and the drawn number hold, the receipt, its lines in one
// statement, the stock issue, its lines in one statement, the level deltas in one statement, the receipt's link to
// the issue, and the receipt with its lines read back. Its ids are random UUIDs, as the app's are: each line's
// key goes into its own place in the tables' key indexes.
function saleStatements(run: number, sessionId: string): SaleStatement[] {
  const receipt = crypto.randomUUID();
  const operation = crypto.randomUUID();
  const number = `CHK-REF-${run}`;
  const products = Array.from({ length: LINES }, (_, i) => `p${90_000 + run * LINES + i}`);
  const productList = JSON.stringify(products);
  const rows = (width: number) => products.map(() => `(${Array(width).fill('?').join(', ')})`).join(', ');
  return [
      {
        sql: `SELECT ? WHERE NOT (
                COALESCE((SELECT status = 'open' FROM pos_sessions WHERE id = ? AND business_id = ?), 0)
                AND COALESCE((SELECT is_active FROM warehouses WHERE id = ? AND business_id = ?), 0)
                AND (SELECT COUNT(*) FROM products WHERE +business_id = ? AND id IN (SELECT value FROM json_each(?))) = ?
                AND NOT EXISTS (SELECT 1 FROM pos_receipts WHERE business_id = ? AND receipt_number = ?))`,
        values: ['changed', sessionId, shop.id, 'w1', shop.id, shop.id, productList, LINES, shop.id, number],
        refuseOnRow: true,
      },
      {
        sql: 'INSERT INTO pos_receipts (id, business_id, session_id, warehouse_id, receipt_number, type, payment_method, counterparty_id, subtotal, discount_amount, total, cash_given, change_given, note, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)',
        values: [receipt, shop.id, sessionId, 'w1', number, 'sale', 'card', null, 20, 0, 20, null, null, null, T],
      },
      {
        sql: `INSERT INTO pos_receipt_items (id, receipt_id, product_id, product_name, sku, qty, price, discount_pct, line_total, package_name, package_short_name, package_size) VALUES ${rows(12)}`,
        values: products.flatMap((p) => [crypto.randomUUID(), receipt, p, `Product ${p}`, `SKU-${p}`, 1, 1, 0, 1, null, null, null]),
      },
      {
        sql: 'INSERT INTO stock_operations (id, business_id, type, warehouse_id, target_warehouse_id, document_number, counterparty_id, operated_at, note, created_by, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)',
        values: [operation, shop.id, 'out', 'w1', null, number, null, T, `Продажа: ${number}`, 'pos', T, T],
      },
      {
        sql: `INSERT INTO stock_operation_items (id, operation_id, product_id, qty, package_qty, unit_qty, price, batch_number, expires_at) VALUES ${rows(9)}`,
        values: products.flatMap((p) => [crypto.randomUUID(), operation, p, 1, null, null, 1, null, null]),
      },
      {
        sql: `INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES ${rows(4)} ON CONFLICT(product_id, warehouse_id) DO UPDATE SET qty = ROUND(qty + excluded.qty, 3) + 0.0, updated_at = excluded.updated_at`,
        values: products.flatMap((p) => [p, 'w1', -1, T]),
      },
      { sql: 'UPDATE pos_receipts SET stock_operation_id = ? WHERE id = ?', values: [operation, receipt] },
      receiptWithItemsRead(receipt),
  ];
}

// The input of a sale of LINES products from `first` on, as the till's cart gives it.
function saleInput(first: number, sessionId: string): PosSaleInput {
  const items = Array.from({ length: LINES }, (_, i) => {
    const n = first + i;
    const price = (n % 997) + 0.5;
    return { productId: `p${n}`, productName: `Product ${n}`, sku: `SKU-${n}`, qty: 1, price, discountPct: 0, lineTotal: price };
  });
  const total = items.reduce((sum, item) => sum + item.price, 0);
  return { businessId: shop.id, sessionId, warehouseId: 'w1', paymentMethod: 'card', items, subtotal: total, discountAmount: 0, total };
}

// In the page: per scan, Enter to the line in the cart; then confirm to the payment dialog closed (the sale
// committed) and to the receipt painted with its lines (the frame after they are in the document).
const SELL = `
  const [codes, lines, done] = arguments;
  const cartLines = () => document.querySelectorAll('[data-cart-line]').length;
  ${pageUntil(120000)}
  // The moment the document first satisfies test, seen as its mutation lands rather than at the next frame.
  const seen = (test) => new Promise((resolve, reject) => {
    if (test()) return resolve(performance.now());
    const timer = setTimeout(() => { observer.disconnect(); reject(new Error('timed out: ' + test)); }, 120000);
    const observer = new MutationObserver(() => {
      if (!test()) return;
      observer.disconnect();
      clearTimeout(timer);
      resolve(performance.now());
    });
    observer.observe(document.body, { childList: true, subtree: true, attributes: true });
  });
  const painted = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0)));
  (async () => {
    const scans = [];
    for (const code of codes) {
      const before = cartLines();
      document.activeElement && document.activeElement.blur && document.activeElement.blur();
      for (const key of code) document.body.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
      const enter = performance.now();
      document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      scans.push((await until(() => cartLines() > before)) - enter);
    }
    document.querySelector('[data-testid="pos-pay"]').click();
    await until(() => document.querySelector('[data-method="card"]'));
    document.querySelector('[data-method="card"]').click();
    await until(() => { const b = document.querySelector('[data-testid="pos-payment-confirm"]'); return b && !b.disabled; });
    const receiptShown = seen(() => document.querySelectorAll('[data-receipt-number] tbody tr').length === lines);
    const committed = seen(() => !document.querySelector('[data-testid="pos-payment-confirm"]'));
    const confirmed = performance.now();
    document.querySelector('[data-testid="pos-payment-confirm"]').click();
    const sale = (await committed) - confirmed;
    await receiptShown;
    const receipt = (await painted()) - confirmed;
    // The receipt closes on Escape once it has rendered its buttons; asked again until it is gone.
    await until(() => {
      if (document.querySelector('[data-receipt-number]')) document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
      return !document.querySelector('[data-receipt-number]') && cartLines() === 0;
    });
    return { scans, sale, receipt };
  })().then(done, (error) => done({ error: String(error) }));`;

// In the page: the sale's one transaction batch over the bridge, as the handle sends it.
const STATEMENTS_OVER_BRIDGE = `
  const [batch, done] = arguments;
  const invoke = window.__VELMAR__.invoke;
  (async () => {
    const db = await invoke('plugin:sql|load', { db: 'sqlite:velmar.db' });
    const entries = batch.map(({ sql, values, refuseOnRow }) => (refuseOnRow ? [sql, values, true] : [sql, values]));
    const started = performance.now();
    await invoke('plugin:sql|execute', { db, batch: entries, whole: true });
    return performance.now() - started;
  })().then(done, (error) => done({ error: String(error) }));`;

async function openTill(session: ShellSession): Promise<string> {
  await session.waitFor(shown('[data-testid="nav-pos"]'), 60_000);
  await session.execute(CLICK, ['[data-testid="nav-pos"]']);
  // With this many products the till may render the shift dialog again while its queries settle, so the
  // opening is repeated until the till shows.
  const OPEN_SHIFT = `const input = document.querySelector('input[name="openingCash"]');
    const submit = document.querySelector('[data-testid="pos-open-shift-submit"]');
    if (!input || !submit) return false;
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, '0');
    input.dispatchEvent(new Event('input', { bubbles: true }));
    submit.click();
    return true;`;
  for (let attempt = 0; !(await session.execute<boolean>(shown('[role="tablist"]'))); attempt++) {
    if (attempt > 60) throw new Error('the till did not open a shift');
    await session.execute(OPEN_SHIFT);
    await new Promise((resolve) => setTimeout(resolve, 2000));
  }
  const db = await session.invoke('plugin:sql|load', { db: 'sqlite:velmar.db' });
  if (!('ok' in db)) throw new Error(db.error);
  const outcome = await session.select({ db: db.ok as string, query: "SELECT id FROM pos_sessions WHERE status = 'open'" });
  if (!('ok' in outcome)) throw new Error(outcome.error);
  return (outcome.ok as { id: string }[])[0].id;
}

export async function run(): Promise<void> {
  const driver = await ShellDriver.start();
  let session: ShellSession | undefined;
  try {
    session = await startShellWithRows(driver, shop, ['pos'], seed, (opened) => (session = opened));
    await session.setScriptTimeout(300_000);
    const shiftId = await openTill(session);
    const shell = session;

    const probe = await shellScript(fileURLToPath(new URL('./support/posSaleProbe.ts', import.meta.url)));
    const SALE_ROUND = `const [sales, done] = arguments;
      if (!window.posSaleBench) { ${probe} }
      window.posSaleBench.saleRound(sales, ${SALE_PAUSE_MS}).then(done, (error) => done({ error: String(error && error.stack || error) }));`;

    const scans: number[] = [];
    const [sale, inBatch, committed, receipt, overBridge, reference]: number[][] = [[], [], [], [], [], []];
    // Before the clock the schema and the tables the sale touches are read, so the work is the sale alone.
    const warm = ['SELECT COUNT(*) FROM pos_receipts', 'SELECT COUNT(*) FROM stock_levels', 'SELECT COUNT(*) FROM products'];
    await withSqliteReference(shellDatabaseFile(driver), async (warmReference) => {
      for (let round = 0; round < RUNS; round++) {
        const codes = Array.from({ length: LINES }, (_, i) => barcode(10_000 + round * 997 + i * 4_001));
        const figures = await shell.executeAsync<{ scans: number[]; sale: number; receipt: number } | { error: string }>(SELL, [codes, LINES]);
        if ('error' in figures) throw new Error(figures.error);
        scans.push(...figures.scans);
        committed.push(figures.sale);
        receipt.push(figures.receipt);
        // The lists the till refetches after its sale settle before createPosSale is timed on its own.
        await new Promise((resolve) => setTimeout(resolve, SETTLE_MS));
        const sales = Array.from({ length: SALES_PER_ROUND }, (_, k) => saleInput(70_000 + (round * SALES_PER_ROUND + k) * LINES, shiftId));
        const perSale = await shell.executeAsync<{ sale: number; batch: number } | { error: string }>(SALE_ROUND, [sales]);
        if ('error' in perSale) throw new Error(perSale.error);
        sale.push(perSale.sale);
        inBatch.push(perSale.batch);
        const bridged = await shell.executeAsync<number | { error: string }>(STATEMENTS_OVER_BRIDGE, [saleStatements(round, shiftId)]);
        if (typeof bridged !== 'number') throw new Error(bridged.error);
        overBridge.push(bridged);
        // As createPosSale's figure: the mean of a round's sales, the same pause apart, each warm.
        let referenceTotal = 0;
        for (let k = 0; k < SALES_PER_ROUND; k++) {
          await new Promise((resolve) => setTimeout(resolve, SALE_PAUSE_MS));
          const { ms } = await warmReference.run({ setup: warm, phases: [saleStatements(RUNS + round * SALES_PER_ROUND + k, shiftId)] });
          referenceTotal += ms[0];
        }
        reference.push(referenceTotal / SALES_PER_ROUND);
      }
    });

    const beside = (app: number[]): Rounds => ({ app, reference });
    console.log(`The till in the desktop shell, ${PRODUCTS.toLocaleString('en')} products, a sale of ${LINES} lines (${RUNS} rounds, ${RUNS * LINES} scans)`);
    console.log(
      comparisonTable({ app: 'shell', reference: "SQLite's C API, warm" }, [
        { label: "the sale's statements over the bare bridge (one batch)", figures: beside(overBridge) },
        { label: 'createPosSale, called in the page', figures: beside(sale) },
        { label: "  of it in the handle's transactionBatch", figures: beside(inBatch) },
        { label: 'confirm to the payment dialog closed (the sale committed)', figures: beside(committed) },
        { label: 'confirm to the receipt painted with its lines', figures: beside(receipt) },
      ]),
    );
    const met = Math.min(...sale) <= 3 * Math.min(...reference) && median(sale) <= 3 * median(reference);
    console.log(`goal: createPosSale <= 3x the C API (min / median ${ratioOf(beside(sale))}: ${met ? 'met' : 'not met'}); confirm to receipt painted <= 100 ms (median ${median(receipt).toFixed(0)} ms: ${median(receipt) <= 100 ? 'met' : 'not met'})`);
    console.log(comparisonTable({ app: 'shell', reference: '(itself)' }, [{ label: "Enter to the line in the cart (the till's lookup and render)", figures: { app: scans, reference: scans } }]));
  } finally {
    await session?.close().catch(() => {});
    await stopShell(driver);
  }
}
