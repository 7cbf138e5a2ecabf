// The finance screen in Chromium: every tab with data and empty, the chart's tooltip, the entry form, light and
// dark, wide and narrow (test-artifacts/finance/), each view checked for anything that overflows or is cut.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { businessDevice } from '../support/businessDevice';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { financeSeedStatements } from '../support/financeSeed';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { seedInPage } from '../support/seedStatements';
import { openScreen, waitForDatabase } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const chromium = chromiumOnSource();

// Nothing wider than the window, and no text cut inside its own box (figures, card lines, tab labels).
async function expectNothingCut(page: Page, view: string): Promise<void> {
  const faults = await page.evaluate(() => {
    const found: string[] = [];
    const width = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > width + 1) found.push(`page ${document.documentElement.scrollWidth} > ${width}`);
    for (const element of document.querySelectorAll<HTMLElement>('main *')) {
      const box = element.getBoundingClientRect();
      if (box.width === 0 || element.closest('.overflow-x-auto, .overflow-auto, svg')) continue;
      if (box.right > width + 1) found.push(`right edge ${Math.round(box.right)}: ${element.tagName} ${element.textContent?.slice(0, 40)}`);
      const style = getComputedStyle(element);
      const clips = style.overflowX !== 'visible' || style.textOverflow === 'ellipsis';
      if (clips && element.children.length === 0 && element.scrollWidth > element.clientWidth + 1) found.push(`cut: ${element.textContent?.slice(0, 40)}`);
    }
    return found.slice(0, 5);
  });
  expect(faults, view).toEqual([]);
}

async function openFinance(page: Page): Promise<void> {
  await openScreen(page, '/finance');
  await page.getByRole('heading', { name: 'Финансы' }).waitFor();
}

async function showTab(page: Page, name: string): Promise<void> {
  await page.getByRole('tab', { name }).click();
}

describe('the finance screen', () => {
  it('shows every tab with data and empty, light and dark, at 1280 and 390 px', { timeout: 600_000 }, async () => {
    const dir = screenshotDir('finance');
    const shop = localBusiness('b-finance', 'Магазин «Береке»');
    const context = await businessDevice(chromium.browser, shop, { modules: ['finance'] });
    const page = await context.newPage();
    await page.goto(`${chromium.url}/`, { waitUntil: 'commit' });
    await waitForDatabase(page);
    await seedInPage(page, financeSeedStatements(shop.id));
    const shoot = async (name: string) => {
      await expectNothingCut(page, name);
      await shootThemes(page, dir, name);
    };

    for (const [width, height] of [
      [1280, 800],
      [390, 844],
    ]) {
      await page.setViewportSize({ width, height });
      await openFinance(page);
      await page.getByRole('button', { name: 'Таблица' }).click();
      await showTab(page, 'Сводка');
      await page.locator('[data-trend-chart] [data-month]').nth(5).waitFor();
      await shoot('summary');
      await page.locator('[data-trend-chart] [data-month]').nth(4).locator('rect[fill="transparent"]').hover();
      await page.locator('[data-tooltip]').waitFor();
      await shoot('chart-tooltip');

      await page.keyboard.press('n');
      await page.getByRole('form').waitFor();
      await expect.poll(() => page.getByRole('tab', { name: 'Транзакции' }).getAttribute('aria-selected')).toBe('true');
      await shoot('entry-form');
      await page.locator('main').getByRole('button', { name: 'Свернуть', exact: true }).click();
      await page.getByText('Листовки').first().waitFor();
      await shoot('transactions');

      for (const [tab, text, name] of [
        ['По товарам', 'Молоко 3,2% 1 л', 'products'],
        ['По клиентам', 'Кафе «Уют»', 'clients'],
        ['По складам', 'Магазин на Ленина', 'warehouses'],
        ['Долги', 'Кафе «Уют»', 'debts'],
      ]) {
        await showTab(page, tab);
        await page.getByText(text).first().waitFor();
        await shoot(name);
      }
      await page.getByRole('button', { name: 'Карточки' }).click();
      await shoot('debts-cards');
      await showTab(page, 'По клиентам');
      await page.getByText('Кафе «Уют»').first().waitFor();
      await shoot('clients-cards');
      await showTab(page, 'Сводка');
      await page.locator('[data-trend-chart]').waitFor();
      await shoot('summary-cards');
    }
    await context.close();
  });

  it('a business without data shows each tab empty', { timeout: 300_000 }, async () => {
    const dir = screenshotDir('finance');
    const shop = localBusiness('b-finance-empty', 'Новый магазин');
    const context = await businessDevice(chromium.browser, shop, { modules: ['finance'] });
    const page = await context.newPage();
    await page.goto(`${chromium.url}/`, { waitUntil: 'commit' });
    await waitForDatabase(page);
    for (const [width, height] of [
      [1280, 800],
      [390, 844],
    ]) {
      await page.setViewportSize({ width, height });
      await openFinance(page);
      await showTab(page, 'Сводка');
      await page.getByText('Нет данных для графика').waitFor();
      await expectNothingCut(page, 'summary-empty');
      await shootThemes(page, dir, 'summary-empty');
      for (const [tab, text, name] of [
        ['Транзакции', 'Транзакций за период нет', 'transactions-empty'],
        ['По товарам', 'Нет продаж товаров за период', 'products-empty'],
        ['Долги', 'Клиенты ничего не должны', 'debts-empty'],
      ]) {
        await showTab(page, tab);
        await page.getByText(text).first().waitFor();
        await expectNothingCut(page, name);
        await shootThemes(page, dir, name);
      }
    }
    await context.close();
  });

  it('a sale at the till is in the revenue when the screen is opened again, and a record added by the form is listed', { timeout: 300_000 }, async () => {
    const shop = localBusiness('b-finance-live', 'Магазин');
    const context = await businessDevice(chromium.browser, shop, { modules: ['finance'] });
    const page = await context.newPage();
    await page.goto(`${chromium.url}/`, { waitUntil: 'commit' });
    await waitForDatabase(page);
    await seedInPage(page, financeSeedStatements(shop.id));
    await openFinance(page);
    const revenue = page.locator('[data-figure]').first();
    await revenue.getByText(/\d/).waitFor();
    const before = await revenue.innerText();
    await openScreen(page, '/products');
    // Shown means the finance screen is gone; until then navigation keeps the old screen.
    await page.getByRole('heading', { name: 'Товары' }).waitFor();
    await page.evaluate(async (businessId) => {
      const db = await (await load('/db/handle.ts')).getDb();
      const at = new Date().toISOString();
      await db.execute("INSERT INTO stock_operations (id, business_id, type, warehouse_id, operated_at, created_at, updated_at) VALUES ('till-sale', ?, 'out', 'w-main', ?, ?, ?)", [businessId, at, at, at]);
      await db.execute("INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES ('till-sale-1', 'till-sale', 'p-milk', 1, 1000)");
    }, shop.id);
    await openFinance(page);
    await expect.poll(() => revenue.innerText(), { timeout: 20_000 }).not.toBe(before);

    await showTab(page, 'Транзакции');
    await page.getByRole('button', { name: '+ Добавить транзакцию' }).click();
    const form = page.getByRole('form');
    await form.getByRole('button', { name: 'Расход' }).click();
    await form.getByLabel('Сумма').fill('0');
    await form.getByRole('button', { name: 'Добавить' }).click();
    await expect.poll(() => form.isVisible()).toBe(true);
    await form.getByLabel('Сумма').fill('1460.5');
    await form.getByLabel('Описание').fill('Ремонт витрины');
    await form.getByRole('button', { name: 'Добавить' }).click();
    await page.getByText('Ремонт витрины').waitFor();
    await expect(page.getByRole('row').filter({ hasText: 'Ремонт витрины' }).innerText()).resolves.toContain('−1\u00a0461');

    // Amounts as people type them: grouping spaces (ordinary or no-break) and the decimal comma.
    for (const { typed, description, stored, shown } of [
      { typed: '5 000', description: 'Аренда склада', stored: 5000, shown: '−5\u00a0000\u00a0₸' },
      { typed: '12\u00a0400,50', description: 'Новые полки', stored: 12400.5, shown: '−12\u00a0401\u00a0₸' },
    ]) {
      await page.getByRole('button', { name: '+ Добавить транзакцию' }).click();
      await form.getByRole('button', { name: 'Расход' }).click();
      await form.getByLabel('Сумма').fill('abc');
      await form.getByText('Введите число').waitFor();
      await form.getByLabel('Сумма').fill(typed);
      await expect(form.getByText('Введите число').count()).resolves.toBe(0);
      await form.getByLabel('Описание').fill(description);
      await form.getByRole('button', { name: 'Добавить' }).click();
      await page.getByText(description).waitFor();
      await expect(page.getByRole('row').filter({ hasText: description }).innerText()).resolves.toContain(shown);
      const amounts = await page.evaluate(async (text) => {
        const db = await (await load('/db/handle.ts')).getDb();
        return (await db.select('SELECT amount FROM finance_transactions WHERE description = ?', [text])).map((row: { amount: number }) => row.amount);
      }, description);
      expect(amounts, typed).toEqual([stored]);
    }
    await context.close();
  });

  it('the tax tab: a preset saved, the current period calculated, adjusted and filed, light and dark, wide and narrow', { timeout: 400_000 }, async () => {
    const dir = screenshotDir('finance');
    const shop = localBusiness('b-finance-tax', 'Магазин «Береке»');
    const context = await businessDevice(chromium.browser, shop, { modules: ['finance', 'tax'] });
    const page = await context.newPage();
    await page.goto(`${chromium.url}/`, { waitUntil: 'commit' });
    await waitForDatabase(page);
    await seedInPage(page, financeSeedStatements(shop.id));
    const shoot = async (name: string) => {
      await expectNothingCut(page, name);
      await shootThemes(page, dir, name);
    };
    await openFinance(page);
    await showTab(page, 'Налоги');
    const tab = page.getByTestId('tax-tab');
    await tab.getByText('Нет рассчитанных периодов. Нажмите «Рассчитать текущий период».').waitFor();
    await tab.getByLabel('Ставка НДС (%)').fill('120');
    await tab.getByText('Не может быть больше 100').waitFor();
    await shoot('tax-settings');
    await tab.getByRole('button', { name: /KZ — Общеустановленный режим/ }).click();
    await expect(tab.getByLabel('Ставка НДС (%)').inputValue()).resolves.toBe('12');
    await tab.getByRole('button', { name: 'Сохранить' }).click();
    await tab.getByText('🇰🇿 KZ — Общеустановленный режим (НДС 12% + КПН 20%)').waitFor();
    await expect(tab.getByText('Ежеквартально')).toBeTruthy();
    await tab.getByRole('button', { name: 'Рассчитать текущий период' }).click();
    await tab.locator('[data-tax-period="draft"]').waitFor();
    await page.getByRole('button', { name: 'Изменить' }).click();
    const dialog = page.getByRole('dialog');
    await dialog.getByLabel('Фактическая сумма налога (необязательно)').fill('5000');
    await dialog.getByLabel('Заметки').fill('Сверено с бухгалтером');
    for (const [width, height] of [
      [1280, 800],
      [390, 844],
    ]) {
      await page.setViewportSize({ width, height });
      await shoot('tax-adjust');
    }
    await dialog.getByRole('button', { name: 'Сохранить' }).click();
    await tab.getByText('Сверено с бухгалтером').waitFor();
    await expect(tab.locator('[data-tax-period="draft"]').innerText()).resolves.toContain('5\u00a0000');
    for (const [width, height] of [
      [1280, 800],
      [390, 844],
    ]) {
      await page.setViewportSize({ width, height });
      await shoot('tax-periods');
    }
    await tab.getByRole('button', { name: 'Отметить как сданный' }).click();
    await tab.locator('[data-tax-period="filed"]').waitFor();
    await shoot('tax-filed');
    await context.close();
  });
});
