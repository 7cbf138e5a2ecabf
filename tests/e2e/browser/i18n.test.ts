// The interface in other languages: a stored language is loaded before the first render, the page's lang follows
// it, Arabic lays out right to left (the sidebar on the right), and screenshots in four languages for the visual
// check (test-artifacts/i18n/).
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { artifactDir, launchChromium, newDevice, serveBuild, storeBeforeStart } from '../support/browser';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

const shop = localBusiness('b-i18n', 'Corner shop');
const outDir = join(artifactDir(), 'i18n');

let browser: Browser;
let server: Awaited<ReturnType<typeof serveBuild>>;
beforeAll(async () => {
  mkdirSync(outDir, { recursive: true });
  browser = await launchChromium();
  server = await serveBuild();
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});

describe('the layout in four languages', () => {
  it.each([
    ['ru', 'Товары'],
    ['de', 'Produkte'],
    ['ar', 'المنتجات'],
    ['ja', '商品'],
  ])('"%s": the stored language shows at once, in its direction', async (locale, products) => {
    const dir = locale === 'ar' ? 'rtl' : 'ltr';
    for (const width of [1280, 390]) {
      const context = await newDevice(browser, { width, height: width > 768 ? 900 : 844 });
      await storeBeforeStart(
        context,
        { ...storedBusinessEntries(shop, ['pos', 'crm', 'finance']), 'velmar-ui': JSON.stringify({ state: { locale }, version: 0 }) },
        'velmar-business',
      );
      const page = await context.newPage();
      const errors: string[] = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(`${server.url}/`);
      const nav = page.getByTestId(width > 768 ? 'nav-products' : 'tab-products');
      await nav.waitFor();
      expect((await nav.innerText()).trim()).toBe(products);
      expect(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir, getComputedStyle(document.body).direction])).toEqual([
        locale,
        dir,
        dir,
      ]);
      if (width > 768) {
        const box = await nav.boundingBox();
        expect(dir === 'rtl' ? box!.x > width / 2 : box!.x < width / 2).toBe(true);
      }
      expect(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth)).toBe(true);
      await page.evaluate(() => document.fonts.ready);
      await page.waitForTimeout(300);
      await page.screenshot({ path: join(outDir, `layout-${locale}-${width}.png`) });
      if (width > 768) {
        await page.keyboard.press('?');
        await page.getByRole('dialog').waitFor();
        await page.waitForTimeout(300);
        await page.screenshot({ path: join(outDir, `shortcuts-${locale}-${width}.png`) });
      }
      expect(errors).toEqual([]);
      await context.close();
    }
  });
});
