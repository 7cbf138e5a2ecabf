// The reports screen in Chromium: each tab with data, its cards and table, and screenshots.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { businessDevice } from '../support/businessDevice';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { expectNothingCut } from '../support/overflow';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { openScreen, seedStock } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

const shop = localBusiness('b-reports', 'Магазин «Береке»');
const chromium = chromiumOnSource();

async function showTab(page: Page, name: RegExp, shown: string): Promise<void> {
  await page.getByRole('tab', { name }).click();
  await page.getByTestId(shown).waitFor();
}

describe('reports screenshots, light and dark, wide and narrow', () => {
  it('shows each tab with data as a table and as cards', { timeout: 300_000 }, async () => {
    const dir = screenshotDir('reports');
    const context = await businessDevice(chromium.browser, shop);
    const page = await context.newPage();
    await page.goto(`${chromium.url}/inventory`, { waitUntil: 'commit' });
    await seedStock(page, shop.id, true);
    for (const [width, height] of [
      [1280, 800],
      [390, 844],
    ]) {
      await page.setViewportSize({ width, height });
      await openScreen(page, '/reports');
      await page.getByRole('heading', { name: 'Отчёты' }).waitFor();
      for (const mode of ['Таблица', 'Карточки']) {
        await page.getByRole('button', { name: mode, exact: true }).click();
        const suffix = mode === 'Таблица' ? 'table' : 'cards';
        await showTab(page, /Движение/, 'movement-totals');
        await expect.poll(() => page.getByTestId('movement-totals').innerText()).toContain('Строк: 6');
        await expectNothingCut(page, `movement ${suffix} ${width}`);
        await shootThemes(page, dir, `movement-${suffix}`);
        await showTab(page, /Дефицит/, 'lowstock-report');
        await expectNothingCut(page, `low stock ${suffix} ${width}`);
        await shootThemes(page, dir, `lowstock-${suffix}`);
        await showTab(page, /ABC/, 'abc-report');
        await expectNothingCut(page, `abc ${suffix} ${width}`);
        await shootThemes(page, dir, `abc-${suffix}`);
      }
    }
    await context.close();
  });
});
