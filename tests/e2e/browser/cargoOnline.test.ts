// The cargo screens of a signed-in device against the fake sync server: a shop order placed while "/orders" is
// open raises the menu badge at once and arrives by pull with one notice; the live map shows scripted driver
// positions, a driver id with markup as text.
import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { claimDriverInvite, driverInvite, setDriverPositions } from '../../fake-sync-server/cargo';
import { newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSourceWithSync } from '../support/chromiumOnSource';
import { startFakeTileServer, type FakeTileServer } from '../support/fakeTileServer';
import { expectNothingCut } from '../support/overflow';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { exposeModuleLoader } from '../support/sourceServer';
import { signedInEntries } from '../support/signedInDevice';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

const CLAIMED = 'Водитель уже вошёл в приложение';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const chromium = chromiumOnSourceWithSync();
let tiles: FakeTileServer;
let accountNo = 0;
beforeAll(async () => {
  tiles = await startFakeTileServer();
});
afterAll(() => tiles?.close());

async function signedInCargo(width = 1280): Promise<{ context: BrowserContext; page: Page; businessId: string; errors: string[] }> {
  const email = `cargo-${++accountNo}@example.test`;
  const { businessId } = chromium.sync.createAccount({ email, password: 'secret123', businessName: 'Доставка' });
  chromium.sync.accounts.businesses.get(businessId)!.modules = ['cargo'];
  const context = await newDevice(chromium.browser, { width, height: width > 800 ? 800 : 844 });
  await exposeModuleLoader(context);
  const business = localBusiness(businessId, 'Доставка «Жол»');
  await storeBeforeStart(
    context,
    {
      ...signedInEntries(chromium.sync.url, chromium.sync.signIn(email), business),
      'velmar-modules': storedBusinessEntries(business, ['cargo'])['velmar-modules'],
      'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'ru' }, version: 0 }),
      velmar_map_tile_url: tiles.template,
    },
    'velmar-auth',
  );
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return { context, page, businessId, errors };
}

const toastTexts = (page: Page) => page.evaluate(async () => (await load('/app/ui/toast.ts')).useToastStore.getState().toasts.map((t: { message: string }) => t.message)) as Promise<string[]>;

describe('cargo online', { timeout: 300_000 }, () => {
  it('a shop order placed while the incoming orders are open: the badge rises at once, the order arrives by pull, one notice', async () => {
    const { context, page, businessId, errors } = await signedInCargo();
    await page.goto(`${chromium.url}/orders`, { timeout: 120_000 });
    await page.getByRole('heading', { name: 'Заказы клиентов' }).waitFor({ timeout: 60_000 });
    await page.getByText('Заказов пока нет').waitFor();
    await expect.poll(() => chromium.sync.connectedChannels(), { timeout: 60_000 }).toBeGreaterThan(0);
    expect(await page.getByTestId('nav-badge-orders').count()).toBe(0);

    chromium.sync.placeShopOrder(businessId, { id: 'shop-order-1', orderNumber: 'SH-1042', recipientName: 'Дана Сейткали', recipientAddress: 'ул. Абая 1', createdAt: new Date().toISOString(), status: 'pending', codAmount: 12500 });
    await expect.poll(() => page.getByTestId('nav-badge-orders').textContent(), { timeout: 30_000 }).toBe('1');
    await page.getByText('SH-1042').waitFor({ timeout: 30_000 });
    expect((await toastTexts(page)).filter((text) => text.includes('SH-1042'))).toHaveLength(1);
    await expectNothingCut(page, 'incoming orders');
    await shootThemes(page, screenshotDir('cargo'), 'incoming-orders');

    // Moving it to cargo takes it off this screen; the count follows.
    await page.getByText('SH-1042').click();
    await page.getByRole('dialog').getByRole('button', { name: 'Переместить в Карго' }).click();
    await page.getByText('Заказов пока нет').waitFor();
    await expect.poll(() => page.getByTestId('nav-badge-orders').count()).toBe(0);
    expect(errors).toEqual([]);
    await context.close();
  });

  it('the live map shows the scripted positions with a driver id as text, and ignores broken entries', async () => {
    const { context, page, businessId } = await signedInCargo();
    const markup = '<img src=x onerror="window.__hit=1">';
    setDriverPositions(chromium.sync.accounts.businesses.get(businessId)!, [
      { driverId: markup, lat: 43.24, lng: 76.9, recordedAt: new Date().toISOString() },
      { driverId: 'd-far', lat: 'x', lng: 76.9, recordedAt: new Date().toISOString() },
      { driverId: 'd-out', lat: 95, lng: 76.9, recordedAt: new Date().toISOString() },
    ]);
    await page.goto(`${chromium.url}/cargo`, { timeout: 120_000 });
    await page.getByRole('tab', { name: /Карта/ }).click({ timeout: 60_000 });
    const map = page.getByTestId('live-cargo-map');
    await map.locator('.leaflet-marker-icon').first().waitFor({ timeout: 30_000 });
    expect(await map.locator('.leaflet-marker-icon').count()).toBe(1);
    await map.locator('.leaflet-marker-icon').click();
    const popup = map.locator('.leaflet-popup-content');
    await expect.poll(() => popup.textContent()).toContain(`Driver ID: ${markup.slice(0, 8)}...`);
    expect(await popup.locator('img').count()).toBe(0);
    expect(await page.evaluate(() => (window as { __hit?: number }).__hit)).toBeUndefined();
    await context.close();
  });

  it('the driver login shows the code as a QR and text; "new code" replaces it, a claimed one says so', async () => {
    const { context, page, businessId } = await signedInCargo(390);
    await page.goto(`${chromium.url}/cargo`, { timeout: 120_000 });
    await page.getByRole('tab', { name: /Водители/ }).click({ timeout: 60_000 });
    await page.getByRole('button', { name: 'Добавить водителя' }).first().click();
    await page.getByRole('dialog').getByLabel(/ФИО|Имя/).fill('Ерлан');
    await page.getByRole('dialog').getByRole('button', { name: 'Добавить' }).click();
    await page.getByRole('dialog').waitFor({ state: 'detached' });
    const driverId = (await page.evaluate(async () => (await (await load('/db/handle.ts')).getDb()).select("SELECT id FROM cargo_drivers WHERE name = 'Ерлан'")))[0].id as string;
    const business = chromium.sync.accounts.businesses.get(businessId)!;

    await page.getByRole('button', { name: 'Вход для водителя' }).click();
    const dialog = page.getByRole('dialog');
    const code = dialog.getByTestId('driver-invite-code');
    await expect.poll(() => code.textContent()).toBe(driverInvite(business, driverId)?.code);
    expect(await dialog.locator('canvas[data-qr-value]').getAttribute('data-qr-value')).toBe(driverInvite(business, driverId)?.code);
    expect(await dialog.getByTestId('driver-app-link').getAttribute('href')).toBe(`${chromium.sync.origin}/driver`);
    await expectNothingCut(page, 'driver login');
    await shootThemes(page, screenshotDir('cargo'), 'driver-login');

    const first = await code.textContent();
    claimDriverInvite(business, driverId);
    await dialog.getByRole('button', { name: 'Закрыть' }).last().click();
    await page.getByRole('button', { name: 'Вход для водителя' }).click();
    await dialog.getByText(CLAIMED).waitFor();
    expect(await code.textContent()).toBe(first);
    await dialog.getByRole('button', { name: 'Новый код' }).click();
    await expect.poll(() => code.textContent()).not.toBe(first);
    expect(await code.textContent()).toBe(driverInvite(business, driverId)?.code);
    await context.close();
  });
});
