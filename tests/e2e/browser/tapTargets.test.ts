// At 390 px every button, link and tab a finger taps is at least 40 px high, on the wizard's steps, the products
// screen and its form, the till and the settings, and nothing overflows there; a screenshot of each.
import { join } from 'node:path';
import type { BrowserContext, Page } from 'playwright-core';
import { afterEach, describe, expect, it } from 'vitest';
import { newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { openShift } from '../support/chromiumSteps';
import { expectNothingCut } from '../support/overflow';
import { posSeedStatements } from '../support/posSeed';
import { screenshotDir } from '../support/screenshots';
import { openSeededPage, routeTo, SOURCE_PAGE_MS } from '../support/seededPage';
import { exposeModuleLoader } from '../support/sourceServer';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';
import { shortTapTargets } from '../support/tapTargets';

const shop = localBusiness('b-taps', 'Corner shop');
const NARROW = { width: 390, height: 844 };
const chromium = chromiumOnSource();
let close: (() => Promise<void>) | undefined;
afterEach(async () => {
  await close?.();
  close = undefined;
});

async function narrowDevice(entries: Record<string, string>): Promise<BrowserContext> {
  const context = await newDevice(chromium.browser, NARROW);
  close = () => context.close();
  await storeBeforeStart(context, { ...entries, 'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'ru' }, version: 0 }) }, 'velmar-ui');
  await exposeModuleLoader(context);
  return context;
}

async function expectFingerSized(page: Page, name: string): Promise<void> {
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(300);
  await page.screenshot({ path: join(screenshotDir('tapTargets'), `${name}-390.png`) });
  expect(await shortTapTargets(page), name).toEqual([]);
  await expectNothingCut(page, name);
}

describe('tap targets at 390 px', () => {
  it('the wizard: its mode choice, the business step with its back link, the modules step', async () => {
    const context = await narrowDevice({});
    const page = await context.newPage();
    await page.goto(`${chromium.url}/`, { timeout: SOURCE_PAGE_MS });
    await page.getByTestId('intro-page').waitFor({ timeout: SOURCE_PAGE_MS });
    await page.getByTestId('intro-mode-offline').waitFor();
    await expectFingerSized(page, 'wizard-mode');
    await page.getByTestId('intro-mode-offline').click();
    await page.locator('#intro-business-name').fill('Угол');
    await expectFingerSized(page, 'wizard-business');
    await page.getByRole('button', { name: 'Далее' }).click();
    await page.getByTestId('intro-module-crm').waitFor();
    await expectFingerSized(page, 'wizard-modules');
  });

  it.each([
    ['products', '/products', (page: Page) => page.getByText('Молоко 3,2% 1 л').first().waitFor({ timeout: SOURCE_PAGE_MS })],
    [
      'till',
      '/pos',
      async (page: Page) => {
        await page.locator('input[name="openingCash"]').waitFor({ timeout: SOURCE_PAGE_MS });
        await openShift(page, '1000');
        await page.getByText('Молоко 3,2% 1 л').first().waitFor();
      },
    ],
    [
      'product-form',
      '/products',
      async (page: Page) => {
        await page.getByText('Молоко 3,2% 1 л').first().waitFor({ timeout: SOURCE_PAGE_MS });
        await page.getByRole('button', { name: 'Добавить товар' }).first().click();
        await page.getByRole('dialog').getByLabel('Название').first().waitFor();
      },
    ],
    [
      'settings',
      '/settings',
      async (page: Page) => {
        // Its switches, further down.
        await page.locator('[role="switch"]').first().scrollIntoViewIfNeeded({ timeout: SOURCE_PAGE_MS });
      },
    ],
  ])('%s', async (name, path, ready) => {
    const context = await narrowDevice(storedBusinessEntries(shop, ['pos']));
    const { page, errors } = await openSeededPage(context, chromium.url, posSeedStatements(shop.id), '/');
    await routeTo(page, path);
    await ready(page);
    await expectFingerSized(page, name);
    expect(errors).toEqual([]);
  });
});
