// The cargo screens in Chromium over a fake tile server: every tab with data and empty, the order form with its
// map, the detail in each status; the map asks for the tiles of the default centre and a click picks a point.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { businessDevice } from '../support/businessDevice';
import { cargoSeedStatements } from '../support/cargoFixture';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { eventually } from '../support/eventually';
import { startFakeTileServer, tileOf, type FakeTileServer } from '../support/fakeTileServer';
import { expectNothingCut } from '../support/overflow';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { openSeededPage } from '../support/seededPage';
import { localBusiness } from '../support/storedBusiness';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const chromium = chromiumOnSource();
let tiles: FakeTileServer;
beforeAll(async () => {
  tiles = await startFakeTileServer();
});
afterAll(() => tiles?.close());

const shop = localBusiness('b-cargo', 'Доставка «Жол»');
const empty = localBusiness('b-cargo-empty', 'Пустая доставка');

async function cargoPage(business = shop, seeded = true, width = 1280) {
  const context = await businessDevice(chromium.browser, business, { modules: ['cargo'], viewport: { width, height: width > 800 ? 800 : 844 } });
  await context.addInitScript((template) => localStorage.setItem('velmar_map_tile_url', template), tiles.template);
  const opened = await openSeededPage(context, chromium.url, seeded ? cargoSeedStatements(business.id) : [], '/cargo');
  await opened.page.getByRole('tab', { name: /Заказы/ }).waitFor();
  return { context, ...opened };
}

const tab = (page: Page, name: RegExp) => page.getByRole('tab', { name }).click();
const dialog = (page: Page) => page.getByRole('dialog').last();

async function closeDialog(page: Page): Promise<void> {
  await page.keyboard.press('Escape');
  await page.getByRole('dialog').waitFor({ state: 'detached' });
}

const dbRows = (page: Page, sql: string) =>
  page.evaluate(async (sql) => (await (await load('/db/handle.ts')).getDb()).select(sql), sql) as Promise<Record<string, unknown>[]>;

describe('cargo screens', () => {
  it('every tab with data, the form with its map and the detail in each status, light and dark, wide and narrow', { timeout: 600_000 }, async () => {
    const dir = screenshotDir('cargo');
    for (const width of [1280, 390]) {
      const { context, page, errors } = await cargoPage(shop, true, width);
      const shoot = async (name: string) => {
        await expectNothingCut(page, `${name} at ${width}`);
        await shootThemes(page, dir, name);
      };
      await page.getByRole('button', { name: width > 800 ? 'Таблица' : 'Карточки' }).click();
      await page.getByText('CRG-001').first().waitFor();
      await shoot(`orders-${width > 800 ? 'list' : 'grid'}`);

      for (const status of ['pending', 'in_transit', 'delivered', 'failed']) {
        const index = ['pending', 'assigned', 'picked_up', 'in_transit', 'delivered', 'failed', 'cancelled'].indexOf(status);
        await page.getByText(`CRG-00${index + 1}`).first().click();
        await dialog(page).getByTestId('cargo-status-history').waitFor();
        await shoot(`detail-${status}`);
        await closeDialog(page);
      }

      await page.getByRole('button', { name: 'Новый заказ' }).first().click();
      await dialog(page).getByTestId('location-picker').locator('.leaflet-tile-loaded').first().waitFor();
      await shoot('order-form');
      await closeDialog(page);

      await tab(page, /Водители/);
      await page.getByText('Алия Серикова').first().waitFor();
      await shoot('drivers');
      await tab(page, /Транспорт/);
      await page.getByText('Isuzu NQR').first().waitFor();
      await shoot('vehicles');
      await tab(page, /Статистика/);
      await page.getByTestId('cargo-stats').waitFor();
      await shoot('stats');
      await tab(page, /Карта/);
      await page.getByTestId('live-cargo-map').locator('.leaflet-tile-loaded').first().waitFor();
      await shoot('map');
      expect(errors).toEqual([]);
      await context.close();
    }
  });

  it('with no data every tab shows its empty state', { timeout: 300_000 }, async () => {
    const dir = screenshotDir('cargo');
    for (const width of [1280, 390]) {
      const { context, page } = await cargoPage(empty, false, width);
      for (const [name, tabName] of [
        ['orders', /Заказы/],
        ['drivers', /Водители/],
        ['vehicles', /Транспорт/],
      ] as const) {
        await tab(page, tabName);
        await page.locator('main, body').getByRole('button', { name: /Новый заказ|Добавить/ }).last().waitFor();
        await expectNothingCut(page, `${name} empty at ${width}`);
        await shootThemes(page, dir, `${name}-empty`);
      }
      await context.close();
    }
  });

  it('the picker asks for the tiles of the default centre, and a click picks a point saved with the order', { timeout: 300_000 }, async () => {
    const { context, page } = await cargoPage(empty, false);
    tiles.requested.length = 0;
    await page.getByRole('button', { name: 'Новый заказ' }).first().click();
    const form = dialog(page);
    const picker = form.getByTestId('location-picker');
    await picker.locator('.leaflet-tile-loaded').first().waitFor();
    expect(tiles.requested).toContain(tileOf(43.238949, 76.889709, 13));
    await expect.poll(() => form.getByLabel('Номер заказа').inputValue()).toBe('CRG-001');

    await form.getByLabel('Имя получателя').fill('Айгерим');
    await form.getByLabel(/Адрес доставки/).fill('ул. Абая 1');
    const box = (await picker.boundingBox())!;
    await picker.click({ position: { x: box.width / 2 + 40, y: box.height / 2 - 30 } });
    await expect.poll(() => picker.getAttribute('data-lat')).not.toBeNull();
    const picked = { lat: Number(await picker.getAttribute('data-lat')), lng: Number(await picker.getAttribute('data-lng')) };
    expect(picked.lat).toBeGreaterThan(43.238949);
    expect(picked.lng).toBeGreaterThan(76.889709);
    await form.getByRole('button', { name: 'Создать' }).click();
    await eventually(async () => {
      const [row] = await dbRows(page, "SELECT order_number, recipient_lat, recipient_lng, status FROM cargo_orders WHERE recipient_name = 'Айгерим'");
      expect(row).toEqual({ order_number: 'CRG-001', recipient_lat: picked.lat, recipient_lng: picked.lng, status: 'pending' });
    });
    await context.close();
  });

  it('the status machine: a pending order offers "Назначен" and "Отменён", cancelling needs a reason kept in the history', { timeout: 300_000 }, async () => {
    const { context, page } = await cargoPage();
    await page.getByText('CRG-001').first().click();
    const buttons = dialog(page).getByTestId('cargo-status-buttons').getByRole('button');
    await expect.poll(() => buttons.allTextContents()).toEqual(['Назначен', 'Отменён']);
    await buttons.filter({ hasText: 'Отменён' }).click();
    const reason = dialog(page);
    const confirm = reason.getByRole('button', { name: 'Отменён' });
    expect(await confirm.isDisabled()).toBe(true);
    await reason.getByRole('textbox').fill('   ');
    expect(await confirm.isDisabled()).toBe(true);
    await reason.getByRole('textbox').fill('  Клиент передумал ');
    await confirm.click();
    await eventually(async () => {
      const rows = await dbRows(page, "SELECT status, notes FROM cargo_status_history WHERE order_id = 'o-pending' ORDER BY created_at");
      expect(rows.at(-1)).toEqual({ status: 'cancelled', notes: 'Клиент передумал' });
    });
    await expect.poll(() => buttons.count()).toBe(0);
    await context.close();
  });

  it('the dashboard shows the cargo and new-orders cards after the stock cards, with the fixture\'s figures, and they open their screens', { timeout: 300_000 }, async () => {
    const { context, page } = await cargoPage();
    await page.goto(`${chromium.url}/`);
    const grid = page.getByTestId('stat-grid');
    await grid.getByTestId('card-newOrders').waitFor({ timeout: 60_000 });
    const cards = await grid.locator('[data-testid^="card-"]').evaluateAll((nodes) => nodes.map((node) => node.getAttribute('data-testid')));
    expect(cards.slice(cards.indexOf('card-lowStock') + 1)).toEqual(['card-cargoStatus', 'card-newOrders', 'card-recentSync']);
    // Assigned, picked up and in transit are under way; one pending; one delivered today, up to an hour ago; one pending order came from a customer.
    expect(await grid.getByTestId('card-cargoStatus').innerText()).toMatch(/Активные доставки\s+3\s+Ожидают: 1 · Сдано сегодня: 1/);
    // The count is read once the start-up settled; the card shows no figure until then.
    await expect.poll(() => grid.getByTestId('card-newOrders').innerText(), { timeout: 30_000 }).toMatch(/Новые заказы\s+1\s+Ожидают обработки/);
    await grid.getByTestId('card-newOrders').click();
    await page.getByTestId('orders-page').getByText('CRG-001').waitFor();
    await page.goBack();
    await grid.getByTestId('card-cargoStatus').click();
    await page.getByRole('tab', { name: /Водители/ }).waitFor();
    expect(new URL(page.url()).pathname).toBe('/cargo');
    await context.close();
  });

  it('the driver form opens with the driver\'s fields and saves a changed status', { timeout: 300_000 }, async () => {
    const { context, page } = await cargoPage();
    await tab(page, /Водители/);
    const row = page.getByRole('row').filter({ hasText: 'Алия Серикова' }).or(page.getByTestId('cargo-driver-card').filter({ hasText: 'Алия Серикова' }));
    await row.first().getByRole('button', { name: 'Изменить' }).click();
    const form = dialog(page);
    await expect.poll(() => form.getByLabel('Телефон').inputValue()).toBe('+7 702 444 55 66');
    await form.getByLabel('Статус').selectOption('inactive');
    await form.getByRole('button', { name: 'Сохранить' }).click();
    await eventually(async () => expect(await dbRows(page, "SELECT name, phone, status FROM cargo_drivers WHERE id = 'd-aliya'")).toEqual([{ name: 'Алия Серикова', phone: '+7 702 444 55 66', status: 'inactive' }]));
    await context.close();
  });
});
