// The dashboard in Chromium: its figures from the local database, the stored widget choice, module cards
// appearing with their modules, the period switch, a till sale reflected on return, and screenshots.
import type { BrowserContext, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { businessDevice } from '../support/businessDevice';
import { storeBeforeStart } from '../support/browser';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { expectNothingCut } from '../support/overflow';
import { posSeedStatements, POS_PRODUCTS } from '../support/posSeed';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { seedInPage } from '../support/seedStatements';
import { openScreen, seedStock, waitForDatabase } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const shop = localBusiness('b-dash', 'Магазин «Береке»');
const chromium = chromiumOnSource();

async function openDashboard(page: Page): Promise<void> {
  await openScreen(page, '/');
  await page.getByRole('heading', { name: 'Добро пожаловать, Магазин «Береке»!' }).waitFor();
}

async function seededDashboard(modules: string[], ui: Record<string, unknown> = {}): Promise<{ context: BrowserContext; page: Page }> {
  const context = await businessDevice(chromium.browser, shop, { modules });
  if (Object.keys(ui).length > 0) await storeBeforeStart(context, { 'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'ru', ...ui }, version: 0 }) }, 'velmar-ui-seeded');
  const page = await context.newPage();
  await page.goto(`${chromium.url}/inventory`, { waitUntil: 'commit' });
  await seedStock(page, shop.id, true);
  await openDashboard(page);
  return { context, page };
}

const cardIds = (page: Page) => page.getByTestId('stat-grid').locator('[data-testid^="card-"]').evaluateAll((cards) => cards.map((card) => card.getAttribute('data-testid')));
const cardText = (page: Page, widget: string) => page.getByTestId(`card-${widget}`).innerText();

describe('the dashboard', { timeout: 300_000 }, () => {
  it('keeps its own card order whatever the stored list, hides unticked widgets and shows module cards with their modules', async () => {
    const widgets = ['recentSync', 'lowStock', 'sales', 'warehouses', 'stockValue', 'todayPos', 'recentActivity'];
    const { context, page } = await seededDashboard([], { dashboardWidgets: widgets, knownDashboardWidgets: widgets.concat('products', 'onboarding', 'news', 'featured', 'quickActions', 'topProducts', 'expiringProducts') });
    await expect.poll(() => cardIds(page)).toEqual(['card-sales', 'card-stockValue', 'card-warehouses', 'card-lowStock', 'card-recentSync']);
    expect(await page.getByTestId('onboarding').count()).toBe(0);
    expect(await page.getByTestId('quick-actions').count()).toBe(0);
    await page.getByTestId('recent-activity').waitFor();

    await page.getByRole('button', { name: 'Настроить' }).click();
    const panel = page.getByTestId('widget-settings');
    expect(await panel.locator('[data-widget="todayPos"]').count()).toBe(0);
    await page.evaluate(async (id) => (await load('/app/businessSettings/useModulesStore.ts')).useModulesStore.getState().setFromDb(id, ['pos']), shop.id);
    await expect.poll(() => cardIds(page)).toEqual(['card-sales', 'card-stockValue', 'card-warehouses', 'card-lowStock', 'card-todayPos', 'card-recentSync']);
    await panel.locator('[data-widget="todayPos"]').uncheck();
    await panel.locator('[data-widget="products"]').check();
    await expect.poll(() => cardIds(page)).toEqual(['card-sales', 'card-stockValue', 'card-products', 'card-warehouses', 'card-lowStock', 'card-recentSync']);
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('velmar-ui') ?? '{}').state.dashboardWidgets);
    expect(stored).toContain('products');
    expect(stored).not.toContain('todayPos');
    await context.close();
  });

  it('switches the period: the issue two days ago counts for the week, not for today', async () => {
    const { context, page } = await seededDashboard([]);
    await expect.poll(() => cardText(page, 'sales')).toMatch(/1\s680\s₸[\s\S]*3 операций/);
    await page.getByRole('tab', { name: 'Сегодня' }).click();
    await expect.poll(() => cardText(page, 'sales')).toMatch(/0\s₸[\s\S]*0 операций/);
    await expect.poll(() => page.getByTestId('recent-activity').innerText()).toContain('Операций пока нет');
    await page.getByRole('tab', { name: 'Неделя' }).click();
    await expect.poll(() => cardText(page, 'sales')).toMatch(/1\s680\s₸[\s\S]*3 операций/);
    await expect.poll(() => page.getByTestId('top-products').innerText()).toContain('Молоко 3,2% 1 л');
    await context.close();
  });

  it('shows a sale made at the till when the user comes back to it', async () => {
    const context = await businessDevice(chromium.browser, shop, { modules: ['pos'] });
    const page = await context.newPage();
    await page.goto(`${chromium.url}/inventory`, { waitUntil: 'commit' });
    await waitForDatabase(page);
    await seedInPage(page, posSeedStatements(shop.id));
    await page.evaluate(async () => (await load('/app/startup/queryClient.ts')).queryClient.invalidateQueries());
    await openDashboard(page);
    await expect.poll(() => cardText(page, 'sales')).toMatch(/^Выручка\s+0\s₸/);
    await expect.poll(() => cardText(page, 'todayPos')).toMatch(/0\s₸/);

    await openScreen(page, '/pos');
    await page.locator('input[name="openingCash"]').fill('100');
    await page.getByTestId('pos-open-shift-submit').click();
    await page.locator('[role="tablist"]').waitFor();
    await page.locator('body').click({ position: { x: 5, y: 5 } });
    await page.keyboard.type(POS_PRODUCTS[0].barcode, { delay: 15 });
    await page.keyboard.press('Enter');
    await page.locator(`[data-cart-line="${POS_PRODUCTS[0].id}"]`).waitFor();
    await page.getByTestId('pos-pay').click();
    await page.locator('[data-method="card"]').click();
    await page.getByTestId('pos-payment-confirm').click();
    await page.locator('[data-receipt-number]').waitFor();
    await page.keyboard.press('Escape');

    await openDashboard(page);
    await expect.poll(() => cardText(page, 'sales')).toMatch(/^Выручка\s+90\s₸\s+1 операций/);
    await expect.poll(() => cardText(page, 'todayPos')).toMatch(/90\s₸/);
    await context.close();
  });
});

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
      // The lower sections, scrolled into view.
      await page.getByTestId('dashboard-page').evaluate((element) => element.scrollTo(0, element.scrollHeight));
      await shootThemes(page, dir, `${name}-lower`);
      await page.getByTestId('dashboard-page').evaluate((element) => element.scrollTo(0, 0));
    }
    await context.close();
  });
});
