// Screenshots of every stock screen with data, light and dark, wide and narrow (test-artifacts/stock/): one
// page seeded once, screens opened through the router and themes switched in place.
import type { Page } from 'playwright-core';
import { describe, it } from 'vitest';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { expectNothingCut } from '../support/overflow';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { openScreen, openStock, pickProduct, seedStock, stockDevice } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

const shop = localBusiness('b-stock', 'Магазин «Береке»');

const chromium = chromiumOnSource();

async function closeDialog(page: Page): Promise<void> {
  await page.keyboard.press('Escape');
  await page.getByRole('dialog').waitFor({ state: 'detached' });
}

describe('stock screens, light and dark, wide and narrow', () => {
  it('shows each screen with data at 1280 and 390 px', { timeout: 600_000 }, async () => {
    const dir = screenshotDir('stock');
    const context = await stockDevice(chromium.browser, shop);
    const page = await context.newPage();
    // The source server builds the page's modules on the first load; seeding waits for the database.
    await page.goto(`${chromium.url}/inventory`, { waitUntil: 'commit' });
    const fixture = await seedStock(page, shop.id, true);
    const shoot = async (name: string) => {
      await shootThemes(page, dir, name);
      await expectNothingCut(page, `${name} at ${page.viewportSize()?.width} px`);
    };

    for (const [width, height] of [
      [1280, 800],
      [390, 844],
    ]) {
      await page.setViewportSize({ width, height });
      await openStock(page);
      await page.getByText('ПРМ-', { exact: false }).first().waitFor();
      await shoot('operations');
      await page.getByText('ПРХ-', { exact: false }).first().click();
      await page.getByRole('dialog').getByText('Сыр «Российский»').waitFor();
      await shoot('document');
      await closeDialog(page);
      if (width < 768) await page.getByRole('button', { name: /Добавить/ }).first().click();
      await page.getByTestId('stock-new-in').click();
      const form = page.getByRole('dialog');
      await form.getByLabel('Склад').selectOption(fixture.mainId);
      await form.getByLabel('Поставщик', { exact: true }).selectOption(fixture.supplierId);
      await pickProduct(page, 0, 'Сок');
      await form.getByTestId('stock-line-0').getByLabel('Упаковок').fill('2');
      await form.getByTestId('stock-line-0').getByLabel('Единиц').fill('6');
      await shoot('receipt-form');
      await closeDialog(page);

      await openScreen(page, '/warehouses');
      await page.getByText('Магазин на Ленина').first().waitFor();
      await shoot('warehouses');
      await page.getByText('Основной склад').first().click();
      await page.getByRole('dialog').getByRole('tab').nth(1).click();
      await page.getByRole('dialog').getByText('Сок яблочный 1 л').waitFor();
      await shoot('warehouse-stock');
      await closeDialog(page);

      await openScreen(page, '/counterparties');
      await page.getByText('Кафе «Уют»').first().waitFor();
      await shoot('counterparties');

      await openScreen(page, '/inventory');
      await page.getByText('Основной склад').first().click();
      await page.getByText('Хлеб пшеничный').first().waitFor();
      await shoot('inventory-count');

      await openScreen(page, '/expiry');
      await page.getByText('M-0412').first().waitFor();
      await shoot('expiry');
      await page.getByRole('row').filter({ hasText: 'C-5' }).getByRole('button').click();
      await page.getByRole('dialog').waitFor();
      await shoot('write-off');
      await closeDialog(page);
    }
    await context.close();
  });
});
