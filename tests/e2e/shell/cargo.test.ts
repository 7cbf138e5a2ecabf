// The cargo screens in the real shell at 800x600, signed in to the fake sync server and drawing the fake tile
// server's tiles: every tab, the order form with its map, an order's detail and the incoming orders, light and
// dark, each checked for cut text (test-artifacts/cargo-shell/); the picker asks for the tiles of the default
// centre and a click picks a point saved with the order; a driver id with markup shows on the live map as text.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { setDriverPositions } from '../../fake-sync-server/cargo';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';
import { cargoSeedStatements } from '../support/cargoFixture';
import { startFakeTileServer, tileOf, type FakeTileServer } from '../support/fakeTileServer';
import { screenshotDir } from '../support/screenshots';
import { startShellWithRows } from '../support/shellBusiness';
import { ShellDriver, shellOrigin, stopShell, type ShellSession } from '../support/shellDriver';
import { CLICK, SET_FIELD, clickButton, shown } from '../support/shellPage';
import { SHELL_WINDOW, shootShellThemes } from '../support/shellScreens';
import { signedInEntries } from '../support/signedInDevice';
import { localBusiness } from '../support/storedBusiness';

const EMAIL = 'cargo-shell@example.test';
const MARKUP_ID = '<b>Ерлан</b>-0001';
// The signed-in account's name and e-mail in the sidebar, which the layout draws cut at any width.
const ACCOUNT_TEXTS = ['cargo-shell', EMAIL];
const dir = screenshotDir('cargo-shell');
let sync: FakeSyncServer;
let tiles: FakeTileServer;
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;
let businessId: string;

function session(): ShellSession {
  if (!shell) throw new Error('no shell');
  return shell;
}

const clickText = (css: string, text: string) =>
  session().execute(`[...document.querySelectorAll(arguments[0])].find((node) => node.textContent.trim().startsWith(arguments[1])).click()`, [css, text]);

async function showCargo(): Promise<void> {
  await session().navigate(`${shellOrigin}/cargo`);
  await session().waitFor(`return [...document.querySelectorAll('[role="tab"]')].some((tab) => tab.textContent.startsWith('Заказы'))`, 30_000);
}

async function showTab(label: string, drawn: string): Promise<void> {
  await showCargo();
  await clickText('[role="tab"]', label);
  await session().waitFor(drawn, 30_000);
}

const ordersShown = `return [...document.querySelectorAll('main *')].some((node) => node.textContent.trim() === 'CRG-004')`;

async function showForm(): Promise<void> {
  await showTab('Заказы', ordersShown);
  await clickText('button', 'Новый заказ');
  await session().waitFor(shown('[role="dialog"] [data-testid="location-picker"] .leaflet-tile-loaded'), 30_000);
}

async function showDetail(): Promise<void> {
  await showTab('Заказы', ordersShown);
  await session().execute(`[...document.querySelectorAll('main *')].find((node) => node.children.length === 0 && node.textContent.trim() === 'CRG-004').click()`);
  await session().waitFor(shown('[role="dialog"] [data-testid="cargo-status-buttons"]'), 30_000);
  // Signed in, the detail asks the server first; its history shows once the answer is in.
  await session().waitFor(shown('[role="dialog"] [data-testid="cargo-status-history"]'), 30_000);
}

async function showIncoming(): Promise<void> {
  await session().navigate(`${shellOrigin}/orders`);
  await session().waitFor(`return document.querySelector('[data-testid="orders-page"]')?.textContent.includes('CRG-001') === true`, 30_000);
}

beforeAll(async () => {
  [sync, tiles] = await Promise.all([startFakeSyncServer(), startFakeTileServer()]);
  businessId = sync.createAccount({ email: EMAIL, password: 'secret123', businessName: 'Доставка «Жол»' }).businessId;
  sync.accounts.businesses.get(businessId)!.modules = ['cargo'];
  const business = localBusiness(businessId, 'Доставка «Жол»');
  driver = await ShellDriver.start();
  await startShellWithRows(driver, business, ['cargo'], cargoSeedStatements(businessId), (opened) => (shell = opened));
  await session().setLocalStorage({ ...signedInEntries(sync.url, sync.signIn(EMAIL), business), velmar_map_tile_url: tiles.template });
  await session().setWindowRect(SHELL_WINDOW);
  await session().navigate(`${shellOrigin}/`);
  await session().waitFor(shown('[data-testid="app-layout"]'), 60_000);
}, 300_000);

afterAll(async () => {
  await stopShell(driver, shell);
  await tiles?.close();
  await sync?.close();
});

describe('the cargo screens in the shell at 800x600', () => {
  it.each([
    ['orders', 'Заказы', ordersShown],
    ['drivers', 'Водители', `return document.querySelector('main')?.textContent.includes('Алия Серикова') === true`],
    ['vehicles', 'Транспорт', `return document.querySelector('main')?.textContent.includes('Газель белая') === true`],
    ['stats', 'Статистика', shown('[data-testid="cargo-stats"]')],
    ['map', 'Карта', shown('[data-testid="live-cargo-map"] .leaflet-tile-loaded')],
  ])('the %s tab, light and dark, nothing cut', { timeout: 240_000 }, async (name, label, drawn) => {
    await shootShellThemes(session(), dir, `tab-${name}`, () => showTab(label, drawn), ACCOUNT_TEXTS);
  });

  it.each([
    ['order-form', showForm],
    ['order-detail', showDetail],
    ['incoming-orders', showIncoming],
  ])('%s, light and dark, nothing cut', { timeout: 240_000 }, async (name, show) => {
    await shootShellThemes(session(), dir, name, show, ACCOUNT_TEXTS);
  });

  it('the picker asks for the tiles of the default centre, and a click picks a point saved with the order', { timeout: 240_000 }, async () => {
    tiles.requested.length = 0;
    await showForm();
    expect(tiles.requested).toContain(tileOf(43.238949, 76.889709, 13));
    await session().execute(SET_FIELD, ['[role="dialog"]', 'Имя получателя', 'Айнур из оболочки']);
    await session().execute(SET_FIELD, ['[role="dialog"]', 'Адрес доставки', 'ул. Сатпаева 30']);
    // A click 40 px right of and 30 px above the centre, as the pointer's click reaches the map.
    await session().execute(`const picker = document.querySelector('[role="dialog"] [data-testid="location-picker"]');
      const box = picker.getBoundingClientRect();
      const x = box.left + box.width / 2 + 40, y = box.top + box.height / 2 - 30;
      document.elementFromPoint(x, y).dispatchEvent(new MouseEvent('click', { clientX: x, clientY: y, bubbles: true, cancelable: true }));`);
    await session().waitFor(`return document.querySelector('[role="dialog"] [data-testid="location-picker"]').getAttribute('data-lat') !== null`);
    const picked = await session().execute<{ lat: number; lng: number }>(`const picker = document.querySelector('[role="dialog"] [data-testid="location-picker"]');
      return { lat: Number(picker.getAttribute('data-lat')), lng: Number(picker.getAttribute('data-lng')) };`);
    expect(picked.lat).toBeGreaterThan(43.238949);
    expect(picked.lng).toBeGreaterThan(76.889709);
    await session().execute(clickButton('Создать'));
    await session().waitFor(`return document.querySelector('[role="dialog"]') === null`, 30_000);
    const rows = await session().select({ db: 'sqlite:velmar.db', query: 'SELECT recipient_lat AS lat, recipient_lng AS lng FROM cargo_orders WHERE recipient_name = ?', values: ['Айнур из оболочки'] });
    expect(rows).toEqual({ ok: [picked] });
  });

  it('a driver id with markup shows on the live map as text', { timeout: 240_000 }, async () => {
    setDriverPositions(sync.accounts.businesses.get(businessId)!, [{ driverId: MARKUP_ID, lat: 43.24, lng: 76.89, recordedAt: new Date().toISOString() }]);
    await showTab('Карта', shown('[data-testid="live-cargo-map"] .leaflet-marker-icon'));
    await session().execute(CLICK, ['[data-testid="live-cargo-map"] .leaflet-marker-icon']);
    await session().waitFor(shown('[data-testid="live-cargo-map"] .leaflet-popup-content'));
    const popup = await session().execute<{ text: string; elements: string[] }>(`const popup = document.querySelector('[data-testid="live-cargo-map"] .leaflet-popup-content');
      return { text: popup.textContent, elements: [...popup.querySelectorAll('*')].map((node) => node.tagName.toLowerCase()) };`);
    expect(popup.text).toContain(`Driver ID: ${MARKUP_ID.slice(0, 8)}...`);
    expect(popup.elements).toEqual(['div', 'br']);
  });
});
