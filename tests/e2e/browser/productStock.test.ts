// The stock adjustment the products screen opens, over the real database: from the table's stock button and
// from the product card, with the product chosen; the list and the card show the new figures.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { businessDevice } from '../support/businessDevice';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { seedStock, stockLevels } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

const shop = localBusiness('b-product-stock', 'Магазин «Береке»');

const chromium = chromiumOnSource();

const stockButton = (page: Page, name: string) => page.locator('tbody tr', { hasText: name }).locator('td button[title="Изменить остаток"]').first();

async function adjust(page: Page, warehouseId: string, qty: string): Promise<void> {
  const dialog = page.getByRole('dialog');
  await dialog.getByRole('heading', { name: 'Корректировка остатков' }).waitFor();
  await dialog.getByLabel('Склад').selectOption(warehouseId);
  await dialog.getByTestId('stock-line-0').getByLabel('Кол-во').fill(qty);
  await dialog.getByTestId('stock-form-submit').click();
  await dialog.waitFor({ state: 'detached' });
}

describe('stock adjustment from the products screen', () => {
  it('adjusts the chosen product from the table and from its card', async () => {
    const context = await businessDevice(chromium.browser, shop);
    const page = await context.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${chromium.url}/inventory`, { timeout: 120_000 });
    const fixture = await seedStock(page, shop.id, false);
    await page.locator('[data-testid="nav-products"]:visible').first().click();
    await page.getByTestId('products-search').waitFor();

    await stockButton(page, 'Хлеб пшеничный').click();
    // The pressed product is the line's product.
    await expect.poll(() => page.getByTestId('stock-line-0').getByRole('combobox').inputValue()).toContain('Хлеб пшеничный');
    await adjust(page, fixture.mainId, '7');
    await expect.poll(() => stockLevels(page, fixture.mainId)).toEqual({ [fixture.products.bread]: 7 });
    await expect.poll(() => stockButton(page, 'Хлеб пшеничный').innerText()).toBe('7 шт');

    // From the card: its figures follow without reopening the screen.
    await page.locator('tbody tr', { hasText: 'Сыр «Российский»' }).locator('p.font-medium').click();
    const card = page.getByRole('dialog');
    await card.getByRole('button', { name: 'Изменить остаток' }).click();
    await adjust(page, fixture.secondId, '3');
    await expect.poll(() => stockLevels(page, fixture.secondId)).toEqual({ [fixture.products.cheese]: 3 });
    await page.locator('tbody tr', { hasText: 'Сыр «Российский»' }).locator('p.font-medium').click();
    await card.getByRole('tab', { name: 'По складам' }).click();
    await card.getByText('Магазин на Ленина').waitFor();
    await card.getByRole('tab', { name: 'История' }).click();
    await card.getByText('Корректировка', { exact: true }).waitFor();
    expect(errors).toEqual([]);
    await context.close();
  });
});
