// A sale must be whole or absent after the shell is killed with SIGKILL while it writes: the receipt, its lines,
// its stock document with its lines and the stock levels agree after every restart, no sale is written twice
// (no document shared, none without its receipt, no receipt number twice), and SQLite finds the file sound. Kills land at varied moments of a sale: the page is frozen at a chosen delay
// after the payment is confirmed (the shell finishes what was already sent, then dies with the transaction
// open or committed), and while sales follow one another without a pause.
import { afterEach, describe, expect, it } from 'vitest';
import { posSeedStatements, POS_PRODUCTS, POS_WAREHOUSE } from '../support/posSeed';
import { startShellWithRows } from '../support/shellBusiness';
import { ShellDriver, shellPids, stopShell, type ShellSession } from '../support/shellDriver';
import { CLICK, shown } from '../support/shellPage';
import { openShift } from '../support/shellSteps';
import { localBusiness } from '../support/storedBusiness';

const shop = { ...localBusiness('b-till', 'Corner shop'), currency: 'RUB' };
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;

afterEach(async () => {
  await stopShell(driver, shell);
  shell = driver = undefined;
});

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// The till's steps in the page: `__till.prepare()` scans every product and opens the payment by card,
// `__till.confirm()` pays and closes the receipt, `__till.loop()` sells until the page ends.
const INSTALL_TILL = `
  const codes = arguments[0];
  const wait = (test, ms = 20000) => new Promise((resolve, reject) => {
    const started = Date.now();
    (function poll() {
      const found = test();
      if (found) resolve(found);
      else if (Date.now() - started > ms) reject(new Error('timed out: ' + test));
      else setTimeout(poll, 20);
    })();
  });
  const lines = () => document.querySelectorAll('[data-cart-line]').length;
  const prepare = async () => {
    for (const code of codes) {
      const before = lines();
      document.activeElement && document.activeElement.blur && document.activeElement.blur();
      for (const key of [...code, 'Enter']) document.body.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
      await wait(() => lines() > before);
    }
    document.querySelector('[data-testid="pos-pay"]').click();
    (await wait(() => document.querySelector('[data-method="card"]'))).click();
    await wait(() => { const b = document.querySelector('[data-testid="pos-payment-confirm"]'); return b && !b.disabled; });
  };
  const confirm = async () => {
    document.querySelector('[data-testid="pos-payment-confirm"]').click();
    await wait(() => document.querySelector('[data-receipt-number]'));
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    await wait(() => !document.querySelector('[data-receipt-number]') && lines() === 0);
    window.__sold += 1;
  };
  window.__sold = 0;
  window.__till = { prepare, confirm, loop: async () => { try { for (;;) { await prepare(); await confirm(); } } catch (e) { window.__loopError = String(e); } } };`;

// Confirms the payment and, `arguments[0]` ms later, holds the page's thread for a few seconds: the shell
// runs only the statements already sent.
const CONFIRM_THEN_FREEZE = `
  document.querySelector('[data-testid="pos-payment-confirm"]').click();
  setTimeout(() => { const end = Date.now() + 4000; while (Date.now() < end); }, arguments[0]);`;

async function sql<T>(session: ShellSession, db: string, query: string): Promise<T[]> {
  const outcome = await session.select({ db, query });
  if (!('ok' in outcome)) throw new Error(`${query}: ${outcome.error}`);
  return outcome.ok as T[];
}

// Opens the till of the shell started last, its shift open, with the page's till steps.
async function openTill(session: ShellSession): Promise<void> {
  await session.waitFor(shown('[data-testid="nav-pos"]'), 30_000);
  await session.execute(CLICK, ['[data-testid="nav-pos"]']);
  // The dashboard the page starts on has tabs of its own: wait for the till's.
  await session.waitFor(`return document.querySelector('[data-testid="pos-page"] [role="tablist"]') || document.querySelector('input[name="openingCash"]')`, 30_000);
  if (await session.execute<boolean>(`return document.querySelector('input[name="openingCash"]') !== null`)) {
    await openShift(session, '1000');
  }
  await session.execute(INSTALL_TILL, [POS_PRODUCTS.map((p) => p.barcode)]);
  // A loaded machine can take long over a sale's steps in the page.
  await session.setScriptTimeout(120_000);
}

// Runs one of the page's till steps; a step that fails in the page fails the test with its reason, instead of
// running into the script timeout.
async function tillStep(session: ShellSession, step: 'prepare' | 'confirm'): Promise<void> {
  const failure = await session.executeAsync<string | null>(`window.__till.${step}().then(() => arguments[0](null), (e) => arguments[0](String(e)))`);
  expect(failure, `till step ${step}`).toBeNull();
}

async function killShell(): Promise<void> {
  const pids = shellPids();
  expect(pids).toHaveLength(1);
  process.kill(pids[0], 'SIGKILL');
  for (let waited = 0; shellPids().length > 0; waited += 50) {
    if (waited > 10_000) throw new Error('the killed shell is still there');
    await sleep(50);
  }
}

// What the database holds after a restart, read through the shell's own SQL plugin.
async function checkWholeSales(session: ShellSession): Promise<number> {
  const db = 'sqlite:velmar.db';
  await session.waitForDatabase(db);
  expect(await sql(session, db, 'PRAGMA integrity_check')).toEqual([{ integrity_check: 'ok' }]);
  expect(await sql(session, db, 'PRAGMA foreign_key_check')).toEqual([]);
  // Each sale has its lines and one stock issue under its number with the same lines.
  expect(
    await sql(
      session,
      db,
      `SELECT r.receipt_number FROM pos_receipts r LEFT JOIN stock_operations o ON o.id = r.stock_operation_id
       WHERE o.id IS NULL OR o.type <> 'out' OR o.document_number <> r.receipt_number
          OR (SELECT COUNT(*) FROM pos_receipt_items i WHERE i.receipt_id = r.id) <> ${POS_PRODUCTS.length}
          OR (SELECT COUNT(*) FROM stock_operation_items s WHERE s.operation_id = o.id) <> ${POS_PRODUCTS.length}
          OR EXISTS (SELECT 1 FROM pos_receipt_items i WHERE i.receipt_id = r.id AND i.qty <> (SELECT TOTAL(s.qty) FROM stock_operation_items s WHERE s.operation_id = o.id AND s.product_id = i.product_id))`,
    ),
  ).toEqual([]);
  // No stock document of the till without its receipt, and none shared by two receipts.
  expect(await sql(session, db, "SELECT o.id FROM stock_operations o WHERE o.created_by = 'pos' AND NOT EXISTS (SELECT 1 FROM pos_receipts r WHERE r.stock_operation_id = o.id)")).toEqual([]);
  expect(await sql(session, db, 'SELECT stock_operation_id FROM pos_receipts GROUP BY stock_operation_id HAVING COUNT(*) > 1')).toEqual([]);
  expect(await sql(session, db, 'SELECT receipt_number FROM pos_receipts GROUP BY receipt_number HAVING COUNT(*) > 1')).toEqual([]);
  // The levels are the seeded stock less what the receipts sold.
  const levels = await sql<{ id: string; qty: number; sold: number }>(
    session,
    db,
    `SELECT l.product_id AS id, l.qty, (SELECT TOTAL(i.qty) FROM pos_receipt_items i WHERE i.product_id = l.product_id) AS sold
     FROM stock_levels l WHERE l.warehouse_id = '${POS_WAREHOUSE.id}' ORDER BY l.product_id`,
  );
  expect(levels.map(({ id, qty, sold }) => ({ id, qty: qty + sold }))).toEqual(
    [...POS_PRODUCTS].sort((a, b) => a.id.localeCompare(b.id)).map((p) => ({ id: p.id, qty: p.stock })),
  );
  const [{ count }] = await sql<{ count: number }>(session, db, "SELECT COUNT(*) AS count FROM pos_receipts WHERE type = 'sale'");
  return count;
}

describe('a sale killed in the shell', () => {
  it('is whole or absent after every restart', { timeout: 600_000 }, async () => {
    driver = await ShellDriver.start();
    let session = await startShellWithRows(driver, shop, ['pos'], posSeedStatements(shop.id), (opened) => (shell = opened));
    await openTill(session);

    // One sale without a kill tells how long its write takes here.
    await tillStep(session, 'prepare');
    const started = Date.now();
    await tillStep(session, 'confirm');
    const saleMs = Date.now() - started;
    let sales = 1;
    const outcomes: string[] = [];

    const restart = async () => {
      session = shell = await driver!.newSession();
      const count = await checkWholeSales(session);
      expect(count === sales || count === sales + 1, `${count} sales after ${sales} whole ones and one cut`).toBe(true);
      outcomes.push(count === sales ? 'absent' : 'whole');
      sales = count;
      await openTill(session);
    };

    // Frozen at points spread over the write, from the click to well after the receipt shows.
    for (const share of [0.1, 0.3, 0.5, 0.65, 0.8, 1.2]) {
      await tillStep(session, 'prepare');
      await session.execute(CONFIRM_THEN_FREEZE, [Math.round(share * saleMs)]);
      await sleep(Math.round(share * saleMs) + 500);
      await killShell();
      await restart();
    }
    // Sales one after another, killed at a moment the test does not choose.
    for (let round = 0; round < 2; round++) {
      await session.execute('window.__till.loop()');
      await session.waitFor('return window.__sold >= 1 || window.__loopError', 120_000);
      expect(await session.execute<string | null>('return window.__loopError || null'), 'the sales loop').toBeNull();
      await sleep(Math.random() * saleMs * 3);
      const sold = await session.execute<number>('return window.__sold');
      await killShell();
      sales += sold;
      await restart();
    }
    console.log(`sale write ${saleMs} ms; after each kill the cut sale was: ${outcomes.join(', ')}`);
  });
});
