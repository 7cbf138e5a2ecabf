// The till in the real shell with 100,000 products in the catalogue: the time from a scanned code's Enter to its
// line showing in the cart, and a sale of 20 lines from the payment's confirmation to the receipt shown (the
// till's one transaction through the page's DbHandle, the bridge and the SQL plugin, then the receipt view).
// Beside them the same statements a sale writes, in one transaction: sent over the bridge to the SQL plugin by
// the page with no application code, and run by SQLite's C API (build/sqliteReference, the plugin's settings) on
// a copy of the database file.
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startShellWithRows, shellDatabaseFile } from '../tests/e2e/support/shellBusiness';
import { ShellDriver, shellPids, stopShell, type ShellSession } from '../tests/e2e/support/shellDriver';
import { CLICK, shown } from '../tests/e2e/support/shellPage';
import { localBusiness } from '../tests/e2e/support/storedBusiness';
import { pageUntil } from './support/pageUntil';
import { withSqliteReference } from './support/sqliteReference';
import { median } from './support/timing';

const PRODUCTS = 100_000;
const LINES = 20;
const RUNS = 9;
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

// The statements of one sale as the till writes them: the receipt, its lines in one statement, the stock
// issue, its lines in one statement, the level deltas in one statement, the levels read back, the link.
function saleStatements(run: number, sessionId: string): { sql: string; values: (string | number)[] }[] {
  const receipt = `r-ref-${run}`;
  const operation = `o-ref-${run}`;
  const products = Array.from({ length: LINES }, (_, i) => `p${90_000 + run * LINES + i}`);
  const rows = (width: number) => products.map(() => `(${Array(width).fill('?').join(', ')})`).join(', ');
  return [
    {
      sql: "INSERT INTO pos_receipts (id, business_id, session_id, warehouse_id, receipt_number, type, payment_method, subtotal, discount_amount, total, created_at) VALUES (?, ?, ?, 'w1', ?, 'sale', 'card', 20, 0, 20, ?)",
      values: [receipt, shop.id, sessionId, `CHK-REF-${run}`, T],
    },
    {
      sql: `INSERT INTO pos_receipt_items (id, receipt_id, product_id, product_name, sku, qty, price, discount_pct, line_total) VALUES ${rows(9)}`,
      values: products.flatMap((p, i) => [`${receipt}-${i}`, receipt, p, `Product ${p}`, `SKU-${p}`, 1, 1, 0, 1]),
    },
    {
      sql: "INSERT INTO stock_operations (id, business_id, type, warehouse_id, document_number, note, created_by, operated_at, created_at, updated_at) VALUES (?, ?, 'out', 'w1', ?, ?, 'pos', ?, ?, ?)",
      values: [operation, shop.id, `CHK-REF-${run}`, `Продажа: CHK-REF-${run}`, T, T, T],
    },
    {
      sql: `INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES ${rows(5)}`,
      values: products.flatMap((p, i) => [`${operation}-${i}`, operation, p, 1, 1]),
    },
    {
      sql: `INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES ${rows(4)} ON CONFLICT(product_id, warehouse_id) DO UPDATE SET qty = qty + excluded.qty, updated_at = excluded.updated_at`,
      values: products.flatMap((p) => [p, 'w1', -1, T]),
    },
    { sql: `SELECT product_id, warehouse_id, qty, updated_at FROM stock_levels WHERE warehouse_id = 'w1' AND product_id IN (${products.map(() => '?').join(', ')})`, values: products },
    { sql: 'UPDATE pos_receipts SET stock_operation_id = ? WHERE id = ?', values: [operation, receipt] },
  ];
}

// In the page: per scan, Enter to the line in the cart; then confirm to the receipt shown.
const SELL = `
  const [codes, done] = arguments;
  const lines = () => document.querySelectorAll('[data-cart-line]').length;
  ${pageUntil(120000)}
  (async () => {
    const scans = [];
    for (const code of codes) {
      const before = lines();
      document.activeElement && document.activeElement.blur && document.activeElement.blur();
      for (const key of code) document.body.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
      const enter = performance.now();
      document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      scans.push((await until(() => lines() > before)) - enter);
    }
    document.querySelector('[data-testid="pos-pay"]').click();
    await until(() => document.querySelector('[data-method="card"]'));
    document.querySelector('[data-method="card"]').click();
    await until(() => { const b = document.querySelector('[data-testid="pos-payment-confirm"]'); return b && !b.disabled; });
    const confirmed = performance.now();
    document.querySelector('[data-testid="pos-payment-confirm"]').click();
    const sale = (await until(() => document.querySelector('[data-receipt-number]'))) - confirmed;
    // The receipt closes on Escape once it has rendered its buttons; asked again until it is gone.
    await until(() => {
      if (document.querySelector('[data-receipt-number]')) document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
      return !document.querySelector('[data-receipt-number]') && lines() === 0;
    });
    return { scans, sale };
  })().then(done, (error) => done({ error: String(error) }));`;

// In the page: the statements over the bridge in one transaction, one invoke each, as the handle sends them.
const STATEMENTS_OVER_BRIDGE = `
  const [statements, done] = arguments;
  const invoke = window.__VELMAR__.invoke;
  (async () => {
    const db = await invoke('plugin:sql|load', { db: 'sqlite:velmar.db' });
    const transaction = 'bench-' + Math.random();
    const started = performance.now();
    await invoke('plugin:sql|execute', { db, transaction, query: 'BEGIN IMMEDIATE', values: [] });
    for (const { sql, values } of statements) {
      await invoke(sql.startsWith('SELECT') ? 'plugin:sql|select' : 'plugin:sql|execute', { db, transaction, query: sql, values });
    }
    await invoke('plugin:sql|execute', { db, transaction, query: 'COMMIT', values: [] });
    const elapsed = performance.now() - started;
    await invoke('plugin:sql|close', { db, transaction });
    return elapsed;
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

const row = (label: string, ms: number, reference: number) =>
  console.log(`${label.padEnd(64)} ${ms.toFixed(2).padStart(8)} ms  ${(ms / reference).toFixed(1).padStart(5)}x`);

export async function run(): Promise<void> {
  const driver = await ShellDriver.start();
  const work = mkdtempSync(join(tmpdir(), 'velmar-bench-till-'));
  let session: ShellSession | undefined;
  try {
    session = await startShellWithRows(driver, shop, ['pos'], seed, (opened) => (session = opened));
    await session.setScriptTimeout(300_000);
    const shiftId = await openTill(session);

    const scans: number[] = [];
    const sales: number[] = [];
    const overBridge: number[] = [];
    for (let run = 0; run < RUNS; run++) {
      const codes = Array.from({ length: LINES }, (_, i) => barcode(10_000 + run * 997 + i * 4_001));
      const figures = await session.executeAsync<{ scans: number[]; sale: number } | { error: string }>(SELL, [codes]);
      if ('error' in figures) throw new Error(figures.error);
      scans.push(...figures.scans);
      sales.push(figures.sale);
      const bridged = await session.executeAsync<number | { error: string }>(STATEMENTS_OVER_BRIDGE, [saleStatements(run, shiftId)]);
      if (typeof bridged !== 'number') throw new Error(bridged.error);
      overBridge.push(bridged);
    }
    await session.close();
    session = undefined;

    // The shell has ended, so the file holds every committed write.
    for (let waited = 0; shellPids().length > 0; waited += 100) {
      if (waited > 30_000) throw new Error('the shell did not end, so its file may not hold every write yet');
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const copy = join(work, 'copy.db');
    const file = shellDatabaseFile(driver);
    // Before the clock the schema and the tables the sale touches are read, so the work is the sale alone.
    const warm = ['SELECT COUNT(*) FROM pos_receipts', 'SELECT COUNT(*) FROM stock_levels', 'SELECT COUNT(*) FROM products'];
    const direct: number[] = [];
    for (let run = 0; run < RUNS; run++) {
      copyFileSync(file, copy);
      direct.push(await withSqliteReference(copy, async (reference) => (await reference.run({ setup: warm, phases: [saleStatements(RUNS, shiftId)] })).ms[0]));
    }

    console.log(`The till in the desktop shell, ${PRODUCTS.toLocaleString('en')} products (median of ${RUNS} sales, ${RUNS * LINES} scans)`);
    row("SQLite's C API, the same statements in one transaction (reference)", median(direct), median(direct));
    row('the same statements over the bridge and the SQL plugin', median(overBridge), median(direct));
    row(`the till's sale of ${LINES} lines: confirm to receipt shown`, median(sales), median(direct));
    console.log('Scanned code to cart line');
    row("Enter to the line in the cart (the till's lookup and render)", median(scans), median(scans));
  } finally {
    await session?.close().catch(() => {});
    await stopShell(driver);
    rmSync(work, { recursive: true, force: true });
  }
}
