// The till end to end in Chromium: open a shift, scan two products with a keyboard-wedge scanner, pay mixed,
// print the receipt, return one line, close the shift and print its report; and the screenshots of the till.
import { join } from 'node:path';
import type { BrowserContext, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { openShift, scan } from '../support/chromiumSteps';
import { posSeedStatements, POS_PRODUCTS } from '../support/posSeed';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { openSeededPage } from '../support/seededPage';
import { exposeModuleLoader } from '../support/sourceServer';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const shop = { ...localBusiness('b-till', 'Corner shop'), currency: 'RUB' };
const [milk, bread] = POS_PRODUCTS;

const chromium = chromiumOnSource();

// Printed pages land in hidden frames; the test keeps the text of each one.
const RECORD_PRINTS = `
  if (window.top === window) {
  window.__printed = [];
  new MutationObserver(() => {
    for (const frame of document.querySelectorAll('iframe')) {
      const text = frame.contentDocument && frame.contentDocument.querySelector('pre');
      if (text && !frame.dataset.recorded) { frame.dataset.recorded = '1'; window.__printed.push(text.textContent); }
    }
  }).observe(document, { childList: true, subtree: true });
  }
`;

async function openTill(viewport = { width: 1280, height: 900 }): Promise<{ context: BrowserContext; page: Page; errors: string[] }> {
  const context = await newDevice(chromium.browser, viewport);
  await storeBeforeStart(context, storedBusinessEntries(shop, ['pos']), 'velmar-business');
  await exposeModuleLoader(context);
  await context.addInitScript({ content: RECORD_PRINTS });
  const { page, errors } = await openSeededPage(context, chromium.url, posSeedStatements(shop.id), '/pos');
  return { context, page, errors };
}

const printed = (page: Page) => page.evaluate(() => (window as unknown as { __printed: string[] }).__printed);
const tab = (page: Page, index: number) => page.locator('[role="tab"]').nth(index).click();

describe('the till', () => {
  it('sells, prints, takes a line back and closes the shift', async () => {
    const { context, page, errors } = await openTill();
    await openShift(page, '1000');

    await scan(page, milk.barcode);
    await scan(page, bread.barcode);
    await scan(page, milk.barcode);
    await page.locator(`[data-cart-line="${bread.id}"]`).waitFor();
    await expect.poll(() => page.locator('[data-cart-line]').count()).toBe(2);
    // 2 × 89.90 + 60.50 = 240.30
    await expect.poll(() => page.locator('[data-cart-total]').innerText()).toMatch(/240,30/);

    await page.getByTestId('pos-pay').click();
    await page.locator('[data-method="mixed"]').click();
    await page.locator('input[name="cardPart"]').fill('100');
    await page.locator('input[name="cashReceived"]').fill('150');
    await expect.poll(() => page.locator('[data-payment-change]').innerText()).toMatch(/9,70/);
    // The button stays as it is while a quick sale runs; a second click meanwhile sells nothing more (the
    // shift's report below counts one sale).
    await page.getByTestId('pos-payment-confirm').dblclick();

    const receipt = page.locator('[data-receipt-number]');
    await receipt.waitFor();
    const number = await receipt.getAttribute('data-receipt-number');
    expect(number).toMatch(/^CHK-\d{8}-\d{4}$/);
    await page.getByTestId('pos-print-receipt').click();
    await expect.poll(async () => (await printed(page)).length).toBe(1);
    const [receiptText] = await printed(page);
    expect(receiptText).toContain(`#${number}`);
    expect(receiptText).toMatch(/Смешанный/);
    expect(receiptText).toMatch(/Сдача:\s+9,70/);
    await page.keyboard.press('Escape');
    await receipt.waitFor({ state: 'detached' });
    await expect.poll(() => page.locator('[data-cart-line]').count()).toBe(0);

    await tab(page, 1);
    await page.locator('[data-return-receipt]').first().click();
    await page.locator(`[data-return-line="${bread.id}"] button[aria-label="+"]`).click();
    await expect.poll(() => page.locator('[data-return-amount]').innerText()).toMatch(/60,50/);
    await page.getByTestId('pos-return-confirm').click();
    await page.locator('[data-receipt-number^="RET-"]').waitFor();
    await page.keyboard.press('Escape');

    await tab(page, 2);
    await page.locator('[data-shift-report]').waitFor();
    await page.getByTestId('pos-close-shift').click();
    await page.locator('input[name="actualCash"]').fill('1140.3');
    await page.getByTestId('pos-close-shift-submit').click();
    await page.locator('[data-shift-report-text]').waitFor();
    await page.getByTestId('pos-print-report').click();
    await expect.poll(async () => (await printed(page)).length).toBe(2);
    const report = (await printed(page))[1];
    expect(report).toContain('ОТЧЁТ О СМЕНЕ');
    expect(report).toMatch(/Продаж \(чеков\):\s+1/);
    expect(report).toMatch(/Возвраты:\s+-60,50/);
    expect(report).toMatch(/Факт\. в кассе:\s+1\s140,30/);

    const levels = await page.evaluate(async () => {
      const db = await (await load('/db/handle.ts')).getDb();
      return db.select("SELECT product_id, qty FROM stock_levels WHERE warehouse_id = 'w-till' ORDER BY product_id");
    });
    expect(levels).toEqual([
      { product_id: 'p-bread', qty: 10 },
      { product_id: 'p-milk', qty: 18 },
      { product_id: 'p-water', qty: 0 },
    ]);
    expect(errors).toEqual([]);
    await context.close();
  });
});

describe('visual check', () => {
  const outDir = screenshotDir('pos');
  const shoot = (page: Page, name: string) => shootThemes(page, outDir, name);

  it.each([1280, 390])('the till at %i px', async (width) => {
    const { context, page, errors } = await openTill({ width, height: width > 768 ? 900 : 844 });
    await page.locator('input[name="openingCash"]').waitFor();
    await shoot(page, 'open-shift');
    await openShift(page, '500');
    if (width < 768) {
      // The shift's toast shows below the header, clear of its search box.
      const toast = await page.locator('[data-toast-type="success"]').boundingBox();
      const header = await page.getByTestId('app-header').boundingBox();
      expect(toast!.y).toBeGreaterThanOrEqual(header!.y + header!.height);
      await page.screenshot({ path: join(outDir, 'shift-opened-toast-390.png') });
    }
    for (const code of [milk.barcode, bread.barcode, POS_PRODUCTS[2].barcode]) await scan(page, code);
    if (width >= 768) {
      // The scans' toasts leave the pay button free.
      const pay = await page.getByTestId('pos-pay').boundingBox();
      for (const toast of await page.locator('[data-toast-type]').all()) {
        const box = (await toast.boundingBox())!;
        expect(box.y + box.height <= pay!.y || box.y >= pay!.y + pay!.height || box.x + box.width <= pay!.x || box.x >= pay!.x + pay!.width).toBe(true);
      }
      await page.screenshot({ path: join(outDir, 'scan-toasts-1280.png') });
    }
    if (width < 768) {
      // The badge counts the three cart lines, not the units in them.
      await expect.poll(() => page.locator('[data-cart-bar]').innerText()).toMatch(/^3\s/);
      await shoot(page, 'till');
      await page.locator('[data-cart-bar]').click();
      await page.getByTestId('pos-pay').waitFor();
      await shoot(page, 'cart-sheet');
    } else {
      await page.locator(`[data-cart-line="${POS_PRODUCTS[2].id}"]`).waitFor();
      await shoot(page, 'till');
    }
    await page.getByTestId('pos-pay').click();
    await page.locator('input[name="cashReceived"]').fill('1000');
    await shoot(page, 'payment');
    await page.getByTestId('pos-payment-confirm').click();
    await page.locator('[data-receipt-number]').waitFor();
    await shoot(page, 'receipt');
    await page.keyboard.press('Escape');
    await tab(page, 1);
    await page.locator('[data-return-receipt]').first().waitFor();
    await shoot(page, 'receipts');
    await page.locator('[data-return-receipt]').first().click();
    await page.locator('[data-return-line] button[aria-label="+"]').first().click();
    await shoot(page, 'return');
    await page.keyboard.press('Escape');
    await tab(page, 2);
    await page.locator('[data-shift-report]').waitFor();
    await shoot(page, 'shift');
    await page.getByTestId('pos-close-shift').click();
    await page.locator('input[name="actualCash"]').fill('700');
    await shoot(page, 'close-shift');
    await page.getByTestId('pos-close-shift-submit').click();
    await page.locator('[data-shift-report-text]').waitFor();
    await shoot(page, 'shift-report');
    expect(errors).toEqual([]);
    await context.close();
  });
});
