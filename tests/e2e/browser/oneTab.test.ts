// Two tabs of one origin in Chromium: the second shows that the app is open in the first and no catalogue;
// "use here" moves the database (the first lets its running write end, then closes and says so, and writes
// nothing more); what the second tab adds is there after a reload; a browser that cannot keep the data opens no
// screen. Screenshots of each state.
import type { Page } from 'playwright-core';
import { afterEach, describe, expect, it } from 'vitest';
import { newDevice, storeBeforeStart } from '../support/browser';
import { addProduct } from '../support/chromiumSteps';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { expectNothingCut } from '../support/overflow';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { openSeededPage, routeTo, SOURCE_PAGE_MS } from '../support/seededPage';
import { exposeModuleLoader } from '../support/sourceServer';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const shop = localBusiness('b-one-tab', 'One tab');
const chromium = chromiumOnSource();
let close: (() => Promise<void>) | undefined;
afterEach(async () => {
  await close?.();
  close = undefined;
});

const place = (page: Page, name: string) => page.locator(`[data-database-place="${name}"]`);

async function productsShown(page: Page): Promise<void> {
  await routeTo(page, '/products');
  await page.getByTestId('products-search').waitFor({ timeout: SOURCE_PAGE_MS });
  await page.getByRole('button', { name: 'Добавить товар' }).first().and(page.locator(':enabled')).waitFor();
}

// In each width and theme, for the visual check.
async function shootBothWidths(page: Page, name: string): Promise<void> {
  for (const viewport of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
    await page.setViewportSize(viewport);
    await shootThemes(page, screenshotDir('oneTab'), name);
    await expectNothingCut(page, `${name} at ${viewport.width} px`);
  }
  await page.setViewportSize({ width: 1280, height: 800 });
}

const productNames = (page: Page) =>
  page.evaluate(async (businessId) => {
    const db = await (await load('/db/handle.ts')).getDb();
    return (await db.select('SELECT name FROM products WHERE business_id = ? ORDER BY name', [businessId])).map((row: { name: string }) => row.name);
  }, shop.id);

describe('one tab holds the database', () => {
  it('shows the second tab that the app is open elsewhere, and moves the database on "use here"', async () => {
    const context = await newDevice(chromium.browser);
    close = () => context.close();
    await storeBeforeStart(context, storedBusinessEntries(shop), 'velmar-business');
    await exposeModuleLoader(context);
    const { page: first, errors } = await openSeededPage(context, chromium.url, [], '/products');
    await productsShown(first);
    const dbErrors: string[] = [];
    first.on('console', (message) => {
      if (message.text().startsWith('[db.web]')) dbErrors.push(message.text());
    });

    const second = await context.newPage();
    second.on('pageerror', (error) => errors.push(error.message));
    await second.goto(`${chromium.url}/`, { timeout: SOURCE_PAGE_MS });
    await place(second, 'inAnotherTab').waitFor({ timeout: SOURCE_PAGE_MS });
    await second.getByRole('heading', { name: 'Приложение открыто в другой вкладке' }).waitFor();
    expect(await second.getByTestId('products-search').count()).toBe(0);
    expect(await second.getByTestId('nav-products').count()).toBe(0);
    expect(await second.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady)).toBe(false);
    await shootBothWidths(second, 'in-another-tab');

    // A write the first tab is in the middle of ends before it lets go; the next one is refused.
    const runningWrite = first.evaluate(async (businessId) => {
      const db = await (await load('/db/handle.ts')).getDb();
      const insert = 'INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)';
      const at = '2026-01-01T00:00:00.000Z';
      await db.transaction(async (tx: { execute: (sql: string, values: unknown[]) => Promise<unknown> }) => {
        await tx.execute(insert, ['p-first-1', businessId, 'Первый 1', at, at]);
        await new Promise((resolve) => setTimeout(resolve, 1_500));
        await tx.execute(insert, ['p-first-2', businessId, 'Первый 2', at, at]);
      });
    }, shop.id);
    await first.waitForTimeout(300);
    await second.getByRole('button', { name: 'Открыть здесь' }).click();
    await runningWrite;
    await place(first, 'movedAway').waitFor({ timeout: 30_000 });
    await first.getByRole('heading', { name: 'Приложение открыли в другой вкладке' }).waitFor();
    expect(await first.getByTestId('products-search').count()).toBe(0);
    const refused = await first.evaluate(async () => {
      const db = await (await load('/db/handle.ts')).getDb();
      return db.execute("UPDATE products SET name = 'из первой вкладки'").then(
        () => 'written',
        (error: Error) => error.message,
      );
    });
    expect(refused).toBe('The database is open in another tab');
    await shootBothWidths(first, 'moved-away');

    await expect.poll(() => second.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady), { timeout: SOURCE_PAGE_MS }).toBe(true);
    await productsShown(second);
    await addProduct(second, 'Молоко 1л', '120');
    expect(await productNames(second)).toEqual(['Молоко 1л', 'Первый 1', 'Первый 2']);

    await second.reload({ timeout: SOURCE_PAGE_MS });
    await expect.poll(() => second.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady), { timeout: SOURCE_PAGE_MS }).toBe(true);
    await productsShown(second);
    expect(await productNames(second)).toEqual(['Молоко 1л', 'Первый 1', 'Первый 2']);
    await place(first, 'movedAway').waitFor();

    // The first tab takes it back: the second closes in its turn.
    await first.getByRole('button', { name: 'Вернуть сюда' }).click();
    await place(second, 'movedAway').waitFor({ timeout: 30_000 });
    await expect.poll(() => first.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady), { timeout: SOURCE_PAGE_MS }).toBe(true);
    expect(await productNames(first)).toEqual(['Молоко 1л', 'Первый 1', 'Первый 2']);
    expect(errors).toEqual([]);
    expect(dbErrors).toEqual([]);
  });

  it('says so and opens no screen where the browser cannot keep the data', async () => {
    const context = await newDevice(chromium.browser);
    close = () => context.close();
    await storeBeforeStart(context, storedBusinessEntries(shop), 'velmar-business');
    await exposeModuleLoader(context);
    // A browser without workers has no way to the origin-private file system.
    await context.addInitScript({ content: 'delete window.Worker;' });
    const page = await context.newPage();
    await page.goto(`${chromium.url}/`, { timeout: SOURCE_PAGE_MS });
    await place(page, 'unavailable').waitFor({ timeout: SOURCE_PAGE_MS });
    await page.getByRole('heading', { name: 'Этот браузер не может хранить данные приложения' }).waitFor();
    expect(await page.getByTestId('nav-products').count()).toBe(0);
    expect(await page.getByRole('button').count()).toBe(0);
    await shootBothWidths(page, 'unavailable');
  });
});
