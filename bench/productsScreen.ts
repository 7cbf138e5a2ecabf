// Time to the first rendered row of the products screen in Chromium (the production build, its database in
// OPFS) over 1,000, 10,000 and 100,000 products with stock in 3 warehouses, beside the screen's list query
// alone through DbHandle in the same browser; and the number of row elements, which virtualisation keeps near
// the visible count whatever the list size.
import { cpSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build, preview } from 'vite';
import { launchChromium, newDevice, scratchDir, storeBeforeStart } from '../tests/e2e/support/browser';
import { localBusiness, storedBusinessEntries } from '../tests/e2e/support/storedBusiness';
import { median } from './support/timing';

const root = fileURLToPath(new URL('..', import.meta.url));
const configFile = join(root, 'vite.config.ts');
const SIZES = [1_000, 10_000, 100_000];
const shop = localBusiness('b1', 'Shop');

declare global {
  interface Window {
    __screenShown?: number;
    __firstRow?: number;
  }
}

// The app's build and the seeding page in one folder, so both share one origin and so one database.
async function serveAppWithProbe(): Promise<{ url: string; close: () => Promise<void> }> {
  const outDir = scratchDir('velmar-bench-products-');
  const entry = fileURLToPath(new URL('./support/productsScreenProbe.ts', import.meta.url));
  await build({ configFile, logLevel: 'silent', build: { outDir, emptyOutDir: true, rollupOptions: { input: { productsScreenProbe: entry } } } });
  const script = readdirSync(join(outDir, 'assets')).find((file) => file.startsWith('productsScreenProbe') && file.endsWith('.js'));
  cpSync(join(root, 'dist'), outDir, { recursive: true, force: false });
  writeFileSync(join(outDir, 'probe.html'), `<!doctype html><script type="module" src="/assets/${script}"></script>`);
  const server = await preview({ configFile, logLevel: 'silent', build: { outDir }, preview: { host: '127.0.0.1', port: 0 } });
  const address = server.httpServer.address();
  if (!address || typeof address === 'string') throw new Error('preview server has no port');
  return { url: `http://127.0.0.1:${address.port}`, close: () => new Promise<void>((resolve) => server.httpServer.close(() => resolve())) };
}

export async function run(): Promise<void> {
  const server = await serveAppWithProbe();
  const browser = await launchChromium();
  const lines: string[] = [];
  try {
    for (const size of SIZES) {
      const context = await newDevice(browser, { width: 1280, height: 900 });
      await storeBeforeStart(context, { ...storedBusinessEntries(shop), 'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'ru' }, version: 0 }) }, 'velmar-business');
      const probe = await context.newPage();
      await probe.goto(`${server.url}/probe.html`);
      await probe.waitForFunction(() => window.velmarProducts !== undefined);
      const queryTimes = await probe.evaluate(async (size) => {
        const { getDb, runMigrations, listProducts } = window.velmarProducts!;
        const db = await getDb();
        if (!db.persistent) throw new Error('the browser database fell back to memory');
        await runMigrations();
        const t = '2026-01-01T00:00:00.000Z';
        await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)", [t, t]);
        for (const w of ['w1', 'w2', 'w3']) await db.execute('INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', [w, 'b1', w, t, t]);
        await db.execute(
          `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1)
           INSERT INTO products (id, business_id, name, sku, sale_price, created_at, updated_at)
           SELECT 'p' || i, 'b1', 'Product ' || ((i * 7919) % ?), 'SKU-' || i, i % 997, ?, ? FROM n`,
          [size, size, t, t],
        );
        await db.execute("INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) SELECT p.id, w.id, 5, ? FROM products p, warehouses w", [t]);
        const times: number[] = [];
        for (let i = 0; i < 3; i += 1) {
          const start = performance.now();
          await listProducts('b1', { activeOnly: false });
          times.push(performance.now() - start);
        }
        return times;
      }, size);
      await probe.close();

      // Each opening of the screen: navigation start to the first product row in the table.
      const firstRow: number[] = [];
      const afterScreen: number[] = [];
      let rowElements = 0;
      for (let i = 0; i < 3; i += 1) {
        const page = await context.newPage();
        await page.addInitScript(() => {
          new MutationObserver((_, observer) => {
            if (window.__screenShown === undefined && document.querySelector('[data-testid="products-search"]')) window.__screenShown = performance.now();
            if (document.querySelector('tbody tr p.font-medium')) {
              window.__firstRow = performance.now();
              observer.disconnect();
            }
          }).observe(document, { childList: true, subtree: true });
        });
        await page.goto(`${server.url}/products`);
        await page.waitForFunction(() => window.__firstRow !== undefined, undefined, { timeout: 300_000 });
        const [shown, row] = await page.evaluate(() => [window.__screenShown ?? 0, window.__firstRow!]);
        firstRow.push(row);
        afterScreen.push(row - shown);
        rowElements = await page.locator('tbody tr').count();
        await page.close();
      }
      await context.close();
      const query = median(queryTimes);
      const first = median(firstRow);
      const rest = median(afterScreen);
      lines.push(
        `${size.toLocaleString('en').padStart(8)} products   list query ${query.toFixed(0).padStart(6)} ms   first row ${first.toFixed(0).padStart(6)} ms   of it after the screen showed ${rest.toFixed(0).padStart(6)} ms  ${(rest / query).toFixed(1).padStart(5)}x   row elements ${String(rowElements).padStart(4)}`,
      );
    }
    console.log('Products screen in Chromium (production build, OPFS), stock in 3 warehouses, median of 3.');
    console.log('First row: from navigation start (app start, database open included) to the first product row;');
    console.log('after the screen showed: from the screen\'s search field to the first row, beside the reference:');
    console.log('the screen\'s list query alone through DbHandle in the same browser (ratio).');
    for (const line of lines) console.log(line);
  } finally {
    await browser.close();
    await server.close();
  }
}
