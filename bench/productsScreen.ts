// Time to the first rendered row of the products screen in Chromium (the production build, its database in
// OPFS) over 1,000, 10,000 and 100,000 products with stock in 3 warehouses, and to the quick filters' counts
// shown, beside the screen's reads alone through DbHandle in the same browser: the names' sort keys computed for
// the seeded rows (once, as start-up does for rows written by another program), the opening rows
// (`listFirstProductsByName`), the counts (`countProductsByQuickFilter`) and the whole list (`listProducts`, read
// after them); and the number of row elements, which virtualisation keeps near the visible count whatever the
// list size. Then the same screen in the desktop shell over 100,000 products: from the menu entry's click to the
// first row and to the counts.
import { fileURLToPath } from 'node:url';
import { launchChromium, newDevice, storeBeforeStart } from '../tests/e2e/support/browser';
import { serveProbeBuild } from '../tests/e2e/support/probeBuild';
import type { SeedStatement } from '../tests/e2e/support/seedStatements';
import { startShellWithRows } from '../tests/e2e/support/shellBusiness';
import { ShellDriver, stopShell, type ShellSession } from '../tests/e2e/support/shellDriver';
import { shown } from '../tests/e2e/support/shellPage';
import { localBusiness, storedBusinessEntries } from '../tests/e2e/support/storedBusiness';
import { pageUntil } from './support/pageUntil';
import { median } from './support/timing';

const SIZES = [1_000, 10_000, 100_000];
const shop = localBusiness('b1', 'Shop');

declare global {
  interface Window {
    __screenShown?: number;
    __firstRow?: number;
    __counts?: number;
  }
}

const T = '2026-01-01T00:00:00.000Z';
// The catalogue as the Chromium part seeds it: names out of insertion order, stock in 3 warehouses.
const catalogue = (businessId: string, size: number): SeedStatement[] => [
  ...['w1', 'w2', 'w3'].map((w) => ({ sql: 'INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', values: [w, businessId, w, T, T] })),
  {
    sql: `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1)
          INSERT INTO products (id, business_id, name, sku, sale_price, created_at, updated_at)
          SELECT 'p' || i, ?, 'Product ' || ((i * 7919) % ?), 'SKU-' || i, i % 997, ?, ? FROM n`,
    values: [size, businessId, size, T, T],
  },
  { sql: 'INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) SELECT p.id, w.id, 5, ? FROM products p, warehouses w', values: [T] },
];

// Watches the page from its start: the search field, the first product row, the quick filters' counts.
function watchScreen(): void {
  new MutationObserver((_, observer) => {
    if (window.__screenShown === undefined && document.querySelector('[data-testid="products-search"]')) window.__screenShown = performance.now();
    if (window.__firstRow === undefined && document.querySelector('tbody tr p.font-medium')) window.__firstRow = performance.now();
    if (window.__firstRow !== undefined && document.querySelector('button[aria-pressed] span.tabular-nums')) {
      window.__counts = performance.now();
      observer.disconnect();
    }
  }).observe(document, { childList: true, subtree: true });
}

export async function run(): Promise<void> {
  // `node bench/run.mjs productsScreen --shell` runs the shell's part alone.
  if (!process.argv.includes('--shell')) await inChromium();
  await inTheShell();
}

async function inChromium(): Promise<void> {
  const server = await serveProbeBuild(fileURLToPath(new URL('./support/productsScreenProbe.ts', import.meta.url)), { withApp: true });
  const browser = await launchChromium();
  const lines: string[] = [];
  try {
    for (const size of SIZES) {
      const context = await newDevice(browser, { width: 1280, height: 900 });
      await storeBeforeStart(context, { ...storedBusinessEntries(shop), 'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'ru' }, version: 0 }) }, 'velmar-business');
      const probe = await context.newPage();
      await probe.goto(`${server.url}probe.html`);
      await probe.waitForFunction(() => window.velmarProducts !== undefined);
      const queryTimes = await probe.evaluate(
        async ({ size, seed }) => {
          const { getDb, runMigrations, listProducts, listFirstProductsByName, countProductsByQuickFilter, fillMissingProductNameKeys } = window.velmarProducts!;
          const db = await getDb();
          if (!db.persistent) throw new Error('the browser database fell back to memory');
          await runMigrations();
          await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)", ['2026-01-01T00:00:00.000Z', '2026-01-01T00:00:00.000Z']);
          for (const { sql, values } of seed) await db.execute(sql, values);
          if ((await db.select<{ n: number }>('SELECT COUNT(*) AS n FROM products'))[0].n !== size) throw new Error('seed failed');
          const keying = performance.now();
          await fillMissingProductNameKeys(db);
          const times = { keys: performance.now() - keying, opening: [] as number[], counts: [] as number[], whole: [] as number[] };
          for (let i = 0; i < 3; i += 1) {
            let start = performance.now();
            await listFirstProductsByName('b1', { isActive: true, descending: false, limit: 50 });
            times.opening.push(performance.now() - start);
            start = performance.now();
            await countProductsByQuickFilter('b1');
            times.counts.push(performance.now() - start);
            start = performance.now();
            await listProducts('b1', { activeOnly: false });
            times.whole.push(performance.now() - start);
          }
          return times;
        },
        { size, seed: catalogue('b1', size) },
      );
      await probe.close();

      // Each opening of the screen: navigation start to the first product row in the table.
      const firstRow: number[] = [];
      const afterScreen: number[] = [];
      const counts: number[] = [];
      let rowElements = 0;
      for (let i = 0; i < 3; i += 1) {
        const page = await context.newPage();
        await page.addInitScript(watchScreen);
        await page.goto(`${server.url}products`);
        await page.waitForFunction(() => window.__counts !== undefined, undefined, { timeout: 300_000 });
        const [shown, row, counted] = await page.evaluate(() => [window.__screenShown ?? 0, window.__firstRow!, window.__counts!]);
        firstRow.push(row);
        afterScreen.push(row - shown);
        counts.push(counted);
        rowElements = await page.locator('tbody tr').count();
        await page.close();
      }
      await context.close();
      const ms = (value: number) => value.toFixed(0).padStart(6);
      lines.push(
        `${size.toLocaleString('en').padStart(8)} products   keys ${ms(queryTimes.keys)} ms   opening rows ${ms(median(queryTimes.opening))} ms   counts ${ms(median(queryTimes.counts))} ms   whole list ${ms(median(queryTimes.whole))} ms   ` +
          `screen: first row ${ms(median(firstRow))} ms (${ms(median(afterScreen))} after the screen showed)   counts ${ms(median(counts))} ms   row elements ${String(rowElements).padStart(4)}`,
      );
    }
    console.log('Products screen in Chromium (production build, OPFS), stock in 3 warehouses, median of 3.');
    console.log('The reads alone through DbHandle in the same browser (keys: the sort keys of the seeded names, computed once; opening rows: 50 active');
    console.log('products by name; the quick filters\' counts; whole list),');
    console.log('then the screen from navigation start (app start, database open included): first product row, counts shown.');
    for (const line of lines) console.log(line);
  } finally {
    await browser.close();
    await server.close();
  }
}

const SHELL_PRODUCTS = 100_000;
const SHELL_ROUNDS = 3;

// In the page: records every SQL call the bridge posts (it is frozen; each call goes through JSON.stringify as
// [token, command, args]) and the arrival of each answer whose column names come as JSON (every select's).
const WATCH_SQL = `
  if (window.__benchSql) return;
  const sql = (window.__benchSql = []);
  const stringify = JSON.stringify;
  JSON.stringify = function (value, ...rest) {
    if (Array.isArray(value) && value.length === 3 && String(value[1]).startsWith('plugin:sql|')) {
      const args = value[2] || {};
      sql.push({ kind: value[1].slice(11), text: String(args.query || (args.batch ? 'batch of ' + args.batch.length : '')).replace(/\\s+/g, ' '), at: performance.now() });
    }
    return stringify.call(JSON, value, ...rest);
  };
  const parse = JSON.parse;
  JSON.parse = function (text, ...rest) {
    if (typeof text === 'string' && text.startsWith('["')) sql.push({ kind: 'answer', text: text.slice(0, 60), at: performance.now() });
    return parse.call(JSON, text, ...rest);
  };`;

// A read of the automatic backup: a table whole, or a piece of one in rowid order.
const BACKUP_READ = String.raw`/^SELECT \* FROM (\w+) ?(WHERE rowid > \? )?(ORDER BY rowid LIMIT \d+)?$/`;

// Waits until the backup reads the products table.
const UNTIL_BACKUP_READS_PRODUCTS = `
  const done = arguments[arguments.length - 1];
  ${pageUntil(120000)}
  until(() => window.__benchSql.some((e) => { const m = ${BACKUP_READ}.exec(e.text); return m && m[1] === 'products'; })).then(() => done(true), (error) => done(String(error)));`;

// The menu entry's click to the screen shown, the first product row and the quick filters' counts; on the way the
// opening rows' statement sent and its answer come, the longest stall of the page's thread before the first row (a
// gap between 4 ms timer ticks) and the backup's reads sent meanwhile.
const OPEN_PRODUCTS = `
  const done = arguments[arguments.length - 1];
  ${pageUntil(280000)}
  (async () => {
    const sql = window.__benchSql;
    let stall = 0;
    let tick = performance.now();
    const ticker = setInterval(() => { const now = performance.now(); stall = Math.max(stall, now - tick); tick = now; }, 4);
    const clicked = performance.now();
    document.querySelector('[data-testid="nav-products"]').click();
    const screen = await until(() => document.querySelector('[data-testid="products-search"]'));
    const row = await until(() => document.querySelector('tbody tr p.font-medium'));
    clearInterval(ticker);
    const counts = await until(() => document.querySelector('button[aria-pressed] span.tabular-nums'));
    const opening = sql.find((e) => e.at >= clicked && e.text.includes('idx_products_business_name_key'));
    const answered = opening && sql.find((e) => e.kind === 'answer' && e.at >= opening.at && e.text.startsWith('["id","business_id","name","sku"'));
    return {
      screen: screen - clicked, row: row - clicked, counts: counts - clicked,
      openingSent: opening ? opening.at - clicked : NaN, openingAnswered: answered ? answered.at - clicked : NaN,
      backupReads: sql.filter((e) => e.at >= clicked && e.at < row && ${BACKUP_READ}.test(e.text)).length,
      stall,
      log: sql.filter((e) => e.at >= clicked - 500 && e.at < row).map((e) => (e.at - clicked).toFixed(0) + ' ' + e.kind + ' ' + e.text.slice(0, 70)),
    };
  })().then(done, (error) => done({ error: String(error) }));`;

// The longest stall of the page's thread (a gap between 4 ms timer ticks) until the automatic backup's snapshot is
// stored in IndexedDB, and how long that took.
const UNTIL_SNAPSHOT_STORED = `
  const done = arguments[arguments.length - 1];
  const started = performance.now();
  let stall = 0;
  let tick = started;
  let stallEnd = 0;
  const ticker = setInterval(() => { const now = performance.now(); if (now - tick > stall) { stall = now - tick; stallEnd = now - started; } tick = now; }, 4);
  const stored = () => new Promise((resolve) => {
    const request = indexedDB.open('velmar-local-backups');
    request.onsuccess = () => {
      const database = request.result;
      const count = database.transaction('snapshots', 'readonly').objectStore('snapshots').count();
      count.onsuccess = () => { database.close(); resolve(count.result > 0); };
      count.onerror = () => { database.close(); resolve(false); };
    };
    request.onerror = () => resolve(false);
  });
  (async () => {
    while (!(await stored())) {
      if (performance.now() - started > 120000) throw new Error('no snapshot stored within 120 s');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    clearInterval(ticker);
    const reads = window.__benchSql.filter((e) => ${BACKUP_READ}.test(e.text));
    return { stall, stallEnd, lastRead: reads.length ? reads[reads.length - 1].at - started : NaN, stored: performance.now() - started };
  })().then(done, (error) => done({ error: String(error) }));`;

type ShellFigures = { screen: number; row: number; counts: number; openingSent: number; openingAnswered: number; backupReads: number; stall: number; log: string[] };

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// The three moments of a fresh start the screen is opened at.
const MOMENTS = [
  { name: 'as soon as the menu shows (the start-up still running)', rounds: SHELL_ROUNDS, before: async () => {} },
  { name: 'after the start-up (2 s later)', rounds: SHELL_ROUNDS, before: () => sleep(2_000) },
  { name: 'while the automatic backup reads the products', rounds: 1, before: (session: ShellSession) => session.executeAsync(UNTIL_BACKUP_READS_PRODUCTS) },
];

async function openedAt(session: ShellSession, before: (session: ShellSession) => Promise<unknown>): Promise<ShellFigures> {
  await session.setScriptTimeout(300_000);
  await session.waitFor(shown('[data-testid="nav-products"]'), 60_000);
  await session.execute(WATCH_SQL);
  const waited = await before(session);
  if (typeof waited === 'string') throw new Error(waited);
  const figures = await session.executeAsync<ShellFigures | { error: string }>(OPEN_PRODUCTS);
  if ('error' in figures) throw new Error(figures.error);
  if (process.env.BENCH_LOG) console.log(figures.log.join('\n'));
  return figures;
}

async function inTheShell(): Promise<void> {
  const shop = localBusiness('b-bench-products', 'Bench shop');
  const driver = await ShellDriver.start();
  let session: ShellSession | undefined;
  try {
    session = await startShellWithRows(driver, shop, [], catalogue(shop.id, SHELL_PRODUCTS), (opened) => (session = opened));
    // The first start computes the seeded names' sort keys (once, as for rows another program wrote): not measured.
    const firstStart = await openedAt(session, async () => {});
    console.log(`Products screen in the desktop shell, ${SHELL_PRODUCTS.toLocaleString('en')} products, stock in 3 warehouses, each round a fresh start`);
    console.log(`(the automatic backup due at each, as none is stored yet); first start (the seeded names keyed) to the counts ${firstStart.counts.toFixed(0)} ms`);
    for (const moment of MOMENTS) {
      const rounds: ShellFigures[] = [];
      for (let round = 0; round < moment.rounds; round += 1) {
        // A fresh start of the shell on the same file, so nothing is cached in the page.
        await session.close();
        session = await driver.newSession();
        rounds.push(await openedAt(session, moment.before));
      }
      const ms = (pick: (figures: ShellFigures) => number) => {
        const values = rounds.map(pick);
        return rounds.length === 1 ? `${values[0].toFixed(0).padStart(6)} ms` : `${median(values).toFixed(0).padStart(6)} ms (min ${Math.min(...values).toFixed(0)})`;
      };
      console.log(`  opened ${moment.name}, ${rounds.length === 1 ? 'one start' : `median of ${rounds.length}`}:`);
      console.log(`    the menu entry's click to the screen shown ${ms((f) => f.screen)}   to the first product row ${ms((f) => f.row)}   to the quick filters' counts ${ms((f) => f.counts)}`);
      if (moment.rounds === 1 && session) {
        const backup = await session.executeAsync<{ stall: number; stallEnd: number; lastRead: number; stored: number } | { error: string }>(UNTIL_SNAPSHOT_STORED);
        if ('error' in backup) throw new Error(backup.error);
        console.log(
          `    the backup's snapshot stored ${backup.stored.toFixed(0)} ms after the screen's counts, the page's thread stalled at most ${backup.stall.toFixed(0)} ms meanwhile ` +
            `(ending at ${backup.stallEnd.toFixed(0)} ms; the backup's last read sent at ${backup.lastRead.toFixed(0)} ms)`);
      }
      console.log(
        `    stages: opening rows sent ${ms((f) => f.openingSent)}   answered ${ms((f) => f.openingAnswered)}   longest stall of the page's thread before the first row ${ms((f) => f.stall)}   ` +
          `backup reads sent before the first row ${rounds.map((f) => f.backupReads).join(', ')}`,
      );
    }
  } finally {
    await session?.close().catch(() => {});
    await stopShell(driver);
  }
}
