// A signed-in device without its network: with Chromium's context offline a product saved in its form and a
// sale at the till complete at once and reach the server once the network is back; a device started while its
// server is out of reach sends what it saved within 10 s of the server coming up.
import type { BrowserContext, Page } from 'playwright-core';
import { afterEach, describe, expect, it } from 'vitest';
import { artifactDir, newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSourceWithSync } from '../support/chromiumOnSource';
import { addProduct, openShift, sellByCard } from '../support/chromiumSteps';
import { eventually } from '../support/eventually';
import { POS_PRODUCTS } from '../support/posSeed';
import { serverRows, stockedTill, type StockedTill } from '../support/stockedTill';
import { exposeModuleLoader } from '../support/sourceServer';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const chromium = chromiumOnSourceWithSync();
const [milk, bread] = POS_PRODUCTS;
let accountNo = 0;
let context: BrowserContext | undefined;

afterEach(async (test) => {
  if (test.task.result?.state === 'fail') await context?.pages()[0]?.screenshot({ path: `${artifactDir()}/offline-failed.png` });
  await context?.close();
  context = undefined;
  await chromium.sync.comeUp();
});

// What waits longest for the page: its first pull, a lazily loaded screen on a loaded machine.
const AT_ONCE_MS = 10_000;

async function openDevice(till: StockedTill): Promise<Page> {
  context = await newDevice(chromium.browser);
  await storeBeforeStart(context, till.signedIn(), 'velmar-auth');
  await exposeModuleLoader(context);
  const page = await context.newPage();
  await page.goto(`${chromium.url}/`);
  await eventually(
    async () => expect(await page.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady)).toBe(true),
    60_000,
  );
  await page.getByTestId('nav-products').waitFor({ timeout: 60_000 });
  return page;
}

async function localCount(page: Page, sql: string): Promise<number> {
  return page.evaluate(async (sql) => {
    const db = await (await load('/db/handle.ts')).getDb();
    return (await db.select(sql))[0].n as number;
  }, sql);
}

async function openProducts(page: Page): Promise<void> {
  await page.getByTestId('nav-products').click();
  // The dashboard has a button of that name too.
  await page.getByTestId('products-search').waitFor({ timeout: 60_000 });
  await page.getByRole('button', { name: 'Добавить товар' }).first().and(page.locator(':enabled')).waitFor({ timeout: 60_000 });
}

const serverNames = (till: StockedTill) => serverRows(chromium.sync, till.business.id, 'products').map((row) => row.name);
const serverReceipts = (till: StockedTill) => serverRows(chromium.sync, till.business.id, 'pos_receipts').map((row) => row.receipt_number);

describe('a signed-in device without its network', () => {
  it('saves a product and sells at once while the context is offline, and sends both once it is back', async () => {
    const till = stockedTill(chromium.sync, `offline-${++accountNo}@example.test`);
    const page = await openDevice(till);
    await eventually(async () => expect(await localCount(page, 'SELECT COUNT(*) AS n FROM products')).toBe(POS_PRODUCTS.length), 60_000);

    // Once online, so every screen the steps need has loaded.
    await page.getByTestId('nav-pos').click();
    await openShift(page, '1000');
    await sellByCard(page, [milk.barcode]);
    await page.keyboard.press('Escape');
    await openProducts(page);
    await addProduct(page, 'Кефир 1%', '95');

    await context!.setOffline(true);
    const started = Date.now();
    await addProduct(page, 'Сметана 20%', '140');
    await page.getByTestId('nav-pos').click();
    await page.locator('[data-testid="pos-page"] [role="tablist"]').waitFor({ timeout: AT_ONCE_MS });
    const number = await sellByCard(page, [milk.barcode, bread.barcode]);
    expect(Date.now() - started).toBeLessThan(AT_ONCE_MS * 2);
    expect(serverNames(till)).not.toContain('Сметана 20%');
    expect(serverReceipts(till)).not.toContain(number);

    await context!.setOffline(false);
    await eventually(async () => {
      expect(serverNames(till)).toContain('Сметана 20%');
      expect(serverReceipts(till)).toContain(number);
    }, 30_000);
  });

  it('syncs within 10 s of a server that was out of reach at its start coming up', async () => {
    const till = stockedTill(chromium.sync, `offline-${++accountNo}@example.test`);
    await chromium.sync.goDown();
    const page = await openDevice(till);
    await openProducts(page);
    await addProduct(page, 'Ряженка 4%', '110');
    // At least one of the session's retries has gone unanswered.
    await new Promise((resolve) => setTimeout(resolve, 6000));

    await chromium.sync.comeUp();
    const up = Date.now();
    await eventually(async () => expect(serverNames(till)).toContain('Ряженка 4%'), 10_000);
    console.log(`pushed ${Date.now() - up} ms after the server came up`);
    // The pull came too: the till's products are on the device beside the one saved.
    await eventually(async () => expect(await localCount(page, 'SELECT COUNT(*) AS n FROM products')).toBe(POS_PRODUCTS.length + 1), 10_000);
  });
});
