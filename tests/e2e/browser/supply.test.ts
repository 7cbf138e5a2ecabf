// The supply screens in Chromium: a contract with two items, a planned delivery received with one line set to
// 0, the stock and the debt afterwards (also on the dashboard's card); then every tab, the drawer and the receive
// dialog, light and dark, wide and narrow (test-artifacts/supply/), each checked for text cut or running off the
// window.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { businessDevice } from '../support/businessDevice';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { expectNothingCut } from '../support/overflow';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { openScreen, STOCK } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';
import { seedSupply, supplyState } from '../support/supplyFixture';

const shop = localBusiness('b-supply', 'Береке');
const chromium = chromiumOnSource();

async function showTab(page: Page, name: string): Promise<void> {
  await page.getByRole('tab', { name: new RegExp(`^${name}`) }).first().click();
}

async function closeDialog(page: Page): Promise<void> {
  await page.keyboard.press('Escape');
  await page.getByRole('dialog').waitFor({ state: 'detached' });
}

describe('supply screens', () => {
  it('a contract with two items, its delivery received with one line at 0, then every view', { timeout: 600_000 }, async () => {
    const dir = screenshotDir('supply');
    const context = await businessDevice(chromium.browser, shop, { modules: ['supplier'] });
    const page = await context.newPage();
    await page.goto(`${chromium.url}/intro`, { waitUntil: 'commit' });
    await seedSupply(page, shop.id);
    await openScreen(page, '/supplier');
    const shoot = async (name: string) => {
      await expectNothingCut(page, name);
      await shootThemes(page, dir, name);
    };

    await page.getByText('Нет договоров').waitFor();
    await shoot('contracts-empty');
    await showTab(page, 'График');
    await page.getByText('Нет поставок').waitFor();
    await shoot('schedule-empty');
    await showTab(page, 'Задолженность');
    await page.getByText('Задолженностей нет').waitFor();
    await shoot('debt-empty');
    await showTab(page, 'Договоры');

    // "n" opens the form; a new contract is always active.
    await page.locator('body').press('n');
    const form = page.getByRole('dialog');
    await form.getByLabel('Клиент (покупатель)').selectOption('cp-uyut');
    await form.getByLabel('Название договора *').fill('Договор поставки № 7');
    await form.getByLabel('Условия оплаты (дней)').fill('30');
    await form.getByRole('button', { name: 'Создать' }).click();
    await form.waitFor({ state: 'detached' });
    await page.getByText('Договор поставки № 7').first().click();

    const drawer = page.getByRole('dialog');
    await drawer.getByRole('tab', { name: 'Товары' }).click();
    await drawer.getByText('Добавьте товары').waitFor();
    await drawer.getByRole('button', { name: 'Изменить' }).first().click();
    await drawer.getByRole('option', { name: /Молоко/ }).click();
    await expect.poll(() => drawer.getByLabel('Цена').last().inputValue()).toBe('420');
    await drawer.getByLabel('Мин.').last().fill('2.5');
    await drawer.getByRole('button', { name: 'Добавить', exact: true }).click();
    await drawer.getByRole('option', { name: /Хлеб/ }).click();
    await drawer.getByRole('button', { name: 'Добавить', exact: true }).click();
    await drawer.getByRole('button', { name: 'Сохранить' }).click();
    await drawer.locator('[data-contract-items] li').nth(1).waitFor();
    await shoot('drawer-items');

    await drawer.getByRole('tab', { name: 'График' }).click();
    await drawer.getByRole('button', { name: '+ Запланировать' }).click();
    await drawer.getByRole('button', { name: 'Добавить', exact: true }).click();
    await drawer.getByRole('button', { name: 'Принять', exact: true }).click();

    const receive = page.getByRole('dialog', { name: 'Принять товар' });
    await receive.getByLabel('Кол-во: Хлеб пшеничный').waitFor();
    expect(await receive.getByLabel('Склад *').locator('option').allTextContents()).toEqual(['Выберите склад', 'Магазин на Ленина', 'Основной склад']);
    await expect.poll(() => receive.getByLabel('Кол-во: Молоко 3,2% 1 л').inputValue()).toBe('2,5');
    await receive.getByLabel('Склад *').selectOption(STOCK.mainId);
    await receive.getByLabel('Кол-во: Хлеб пшеничный').fill('0');
    await shoot('receive');
    await receive.getByRole('button', { name: 'Принять товар' }).click();
    await receive.waitFor({ state: 'detached' });
    await page.getByText('Поставка принята').waitFor();

    expect(await supplyState(page, STOCK.mainId)).toEqual({ levels: { [STOCK.products.milk]: 2.5 }, schedules: ['completed'] });
    await drawer.getByText('Выполнено').waitFor();
    await drawer.getByRole('tab', { name: 'Инфо' }).click();
    // 2.5 × 420 delivered, nothing paid yet.
    await expect.poll(() => drawer.locator('[data-contract-finances]').innerText()).toMatch(/1\s050.*1\s050/s);
    await drawer.getByRole('tab', { name: 'Оплаты' }).click();
    await drawer.getByLabel('Сумма').fill('50');
    await drawer.getByRole('button', { name: 'Добавить оплату' }).click();
    await drawer.locator('[data-contract-payments] li').first().waitFor();
    await shoot('drawer-payments');
    await drawer.getByRole('tab', { name: 'Инфо' }).click();
    await expect.poll(() => drawer.locator('[data-contract-finances]').innerText()).toMatch(/1\s050.*50.*1\s000/s);
    await shoot('drawer-info');
    await closeDialog(page);

    await showTab(page, 'Задолженность');
    await page.getByText('Общая дебиторская задолженность').waitFor();
    expect(await page.locator('[data-debt-total]').innerText()).toMatch(/1\s000/);
    // The dashboard's card shows the same debt and leads back to the supply screen.
    await openScreen(page, '/');
    const card = page.getByTestId('card-debts-supplier');
    await expect.poll(() => card.innerText()).toMatch(/Долги по договорам поставки[\s\S]*1\s000/);
    await card.click();
    await page.getByRole('tab', { name: /^Договоры/ }).waitFor();

    for (const [width, height] of [
      [1280, 800],
      [390, 844],
    ]) {
      await page.setViewportSize({ width, height });
      for (const mode of ['list', 'grid']) {
        await page.getByRole('button', { name: mode === 'list' ? 'Список' : 'Карточки' }).click();
        await showTab(page, 'Договоры');
        await page.getByText('Договор поставки № 7').first().waitFor();
        await shoot(`contracts-${mode}`);
        await showTab(page, 'График');
        await page.locator('[data-schedule-section="completed"] [data-schedule-entry]').waitFor();
        await shoot(`schedule-${mode}`);
        await showTab(page, 'Задолженность');
        await page.getByText('Общая дебиторская задолженность').waitFor();
        await shoot(`debt-${mode}`);
      }
      await showTab(page, 'Договоры');
      await page.getByText('Договор поставки № 7').first().click();
      await page.getByRole('dialog').getByText('Финансы').waitFor();
      await shoot('drawer');
      await closeDialog(page);
    }
    await context.close();
  });
});
