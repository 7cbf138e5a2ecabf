// The dashboard in Chromium: its figures from the local database, the stored widget choice, module cards
// appearing with their modules, the period switch, a sale reflected on return, and screenshots.
import type { Page } from 'playwright-core';
import { describe, it } from 'vitest';
import { businessDevice } from '../support/businessDevice';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { expectNothingCut } from '../support/overflow';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { openScreen, seedStock, waitForDatabase } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

const shop = localBusiness('b-dash', 'Магазин «Береке»');
const chromium = chromiumOnSource();

async function openDashboard(page: Page): Promise<void> {
  await openScreen(page, '/');
  await page.getByRole('heading', { name: /Добро пожаловать, Магазин «Береке»!/ }).waitFor();
}

describe('dashboard screenshots, light and dark, wide and narrow', () => {
  it.each([
    { name: 'with-data', withData: true },
    { name: 'empty', withData: false },
  ])('$name at 1280 and 390 px', { timeout: 300_000 }, async ({ name, withData }) => {
    const dir = screenshotDir('dashboard');
    const context = await businessDevice(chromium.browser, shop, { modules: withData ? ['pos', 'expiry_tracking'] : [] });
    const page = await context.newPage();
    await page.goto(`${chromium.url}/inventory`, { waitUntil: 'commit' });
    if (withData) await seedStock(page, shop.id, true);
    else await waitForDatabase(page);
    for (const [width, height] of [
      [1280, 800],
      [390, 844],
    ]) {
      await page.setViewportSize({ width, height });
      await openDashboard(page);
      await page.getByTestId('stat-grid').waitFor();
      if (withData) await page.getByTestId('card-todayPos').waitFor();
      await expectNothingCut(page, `${name} ${width}`);
      await shootThemes(page, dir, name);
    }
    await context.close();
  });
});
