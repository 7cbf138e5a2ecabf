// The product attributes of the settings screen in Chromium over the real database: a group and an attribute
// made by keyboard reach the product form; screenshots of the manager and its dialogs for the visual check.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { BrowserContext, Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import { artifactDir } from '../support/browser';
import { businessDevice } from '../support/businessDevice';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { waitForDatabase } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';
import { expectNothingCut } from '../support/overflow';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const shop = localBusiness('b-attributes', 'Аптека «Шипагер»');
const outDir = join(artifactDir(), 'catalogue');

const chromium = chromiumOnSource();
beforeAll(() => {
  mkdirSync(outDir, { recursive: true });
});

const device = (viewport?: { width: number; height: number }, theme?: string): Promise<BrowserContext> =>
  businessDevice(chromium.browser, shop, { viewport, theme });

async function openSettings(page: Page): Promise<void> {
  await page.goto(`${chromium.url}/settings`, { timeout: 120_000 });
  await waitForDatabase(page);
  await page.getByTestId('custom-attributes-manager').waitFor();
}

describe('product attributes', () => {
  it('makes a group and a choice attribute by keyboard that the product form then offers', async () => {
    const context = await device();
    const page = await context.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await openSettings(page);
    const manager = page.getByTestId('custom-attributes-manager');
    await manager.getByText('Атрибуты не настроены').waitFor();

    await manager.getByRole('button', { name: 'Создать группу' }).click();
    await page.keyboard.type('Свойства упаковки');
    await page.keyboard.press('Enter');
    await manager.getByText('Нет атрибутов в группе').waitFor();

    await manager.getByRole('button', { name: 'Добавить атрибут' }).focus();
    await page.keyboard.press('Enter');
    const form = page.getByRole('dialog');
    await page.keyboard.type('Fragile box');
    expect(await form.getByLabel('Системное имя (ключ) *').inputValue()).toBe('fragile_box');
    await form.getByLabel('Тип поля').selectOption('choice');
    await form.getByLabel('Добавить вариант...').focus();
    for (const option of ['Да', 'Нет']) {
      await page.keyboard.type(option);
      await page.keyboard.press('Enter');
    }
    await form.getByRole('button', { name: 'Добавить', exact: true }).click();
    await form.waitFor({ state: 'detached' });
    await manager.getByText('fragile_box').waitFor();

    // The product form's attributes tab shows the new choice.
    await page.locator('[data-testid="nav-products"]:visible').first().click();
    await page.getByRole('button', { name: 'Добавить товар' }).first().and(page.locator(':enabled')).waitFor();
    await page.getByRole('button', { name: 'Добавить товар' }).first().click();
    const productForm = page.getByRole('dialog');
    await productForm.getByRole('tab', { name: 'Характеристики' }).click();
    await productForm.getByText('Свойства упаковки').waitFor();
    await productForm.getByRole('button', { name: 'Нет', exact: true }).waitFor();
    expect(errors).toEqual([]);
    await context.close();
  });

  it.each([
    ['clean', 1280],
    ['dark', 1280],
    ['clean', 390],
    ['dark', 390],
  ])('screenshots in %s at %i px', { timeout: 240_000 }, async (theme, width) => {
    const context = await device({ width, height: width > 768 ? 900 : 844 }, theme);
    const page = await context.newPage();
    const shot = async (name: string) => {
      // The settings screen has other sections above the manager.
      await page.getByTestId('custom-attributes-manager').evaluate((manager) => manager.scrollIntoView({ block: 'start' }));
      await page.waitForTimeout(400);
      await page.screenshot({ path: join(outDir, `${name}-${theme}-${width}.png`) });
      await expectNothingCut(page, `${name} at ${width} px`);
    };
    await openSettings(page);
    await page.getByText('Атрибуты не настроены').waitFor();
    await shot('attributes-empty');
    await page.evaluate(async (businessId) => {
      const catalogue = await load('/catalogue/index.ts');
      await catalogue.applyAttributePresets(businessId, 'pharmacy');
      await catalogue.applyAttributePresets(businessId, 'auto_parts');
      await (await load('/app/startup/queryClient.ts')).queryClient.invalidateQueries({ queryKey: ['custom-attributes'] });
    }, shop.id);
    await page.locator('[data-group="Фармацевтические характеристики"]').waitFor();
    await shot('attributes');
    await page.getByRole('button', { name: 'Изменить: Форма выпуска' }).click();
    await page.getByRole('dialog').getByTestId('attr-options').waitFor();
    await shot('attribute-form');
    await page.getByRole('dialog').getByRole('button', { name: 'Отмена' }).click();
    await page.getByRole('button', { name: 'Изменить: Технические характеристики' }).click();
    await page.getByRole('dialog').waitFor();
    await shot('attribute-group-form');
    await context.close();
  });
});
