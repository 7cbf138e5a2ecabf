// Every screen in the real shell at the window's own size, 800x600, over a shop with rows in every module: the
// first row or card of each screen (at the till its cart line and the pay button too) lies wholly inside the
// window and nothing covers it, without scrolling; nothing is cut; light and dark, screenshots in
// test-artifacts/window-800/. Then the public page editor signed in to the fake server, and the first-run wizard.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';
import { cargoSeedStatements } from '../support/cargoFixture';
import { crmSeedStatements } from '../support/crmFixture';
import { financeSeedStatements } from '../support/financeSeed';
import { screenshotDir } from '../support/screenshots';
import type { SeedStatement } from '../support/seedStatements';
import { startShellWithRows } from '../support/shellBusiness';
import { ShellDriver, shellOrigin, stopShell, type ShellSession } from '../support/shellDriver';
import { CLICK, clickText, SCAN, shown } from '../support/shellPage';
import { SHELL_WINDOW, shootShellThemes } from '../support/shellScreens';
import { openShift } from '../support/shellSteps';
import { signedInEntries } from '../support/signedInDevice';
import { STOCK } from '../support/stockFixture';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

const shop = localBusiness('b-shell-800', 'Магазин «Береке»');
const MODULES = ['pos', 'finance', 'crm', 'supplier', 'cargo', 'expiry_tracking', 'billiard'];
const dir = screenshotDir('window-800');
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;
let sync: FakeSyncServer | undefined;

function extraRows(businessId: string): SeedStatement[] {
  const at = '2026-01-01T00:00:00.000Z';
  return [
    {
      sql: "INSERT INTO supply_contracts (id, business_id, counterparty_id, name, status, payment_terms_days, created_at, updated_at) VALUES ('sc-1', ?, 'cp-uyut', 'Договор поставки № 7', 'active', 30, ?, ?)",
      values: [businessId, at, at],
    },
    ...['Стол 1', 'Стол 2', 'Стол 3'].map((name, i) => ({
      sql: `INSERT INTO billiard_tables (id, business_id, name, type, status, light_is_on, sort_order, is_active, created_at, updated_at)
            VALUES (?, ?, ?, 'pool', 'idle', 0, ?, 1, ?, ?)`,
      values: [`t-${i + 1}`, businessId, name, i + 1, at, at],
    })),
  ];
}

// What must lie inside the window: the first element matching the selector, or the first whose own text is `text`.
interface Target {
  css: string;
  text?: string;
}

const FIRST_ROW: Target = { css: 'main tbody tr:not([data-placeholder-row]):not([aria-hidden])' };
const TILL_CODES = ['4870001000011', '4870001000028', '4870001000035'];

const SCREENS: { name: string; path: string; targets: Target[]; ready?: () => Promise<void> }[] = [
  { name: 'dashboard', path: '/', targets: [{ css: '[data-testid="stat-grid"] [data-testid^="card-"]' }] },
  { name: 'products', path: '/products', targets: [FIRST_ROW, { css: '[data-testid="products-search"]' }] },
  { name: 'products-filters', path: '/products', targets: [{ css: '[role="dialog"] select' }], ready: () => openFromProducts(clickText('main button', 'Фильтры')) },
  { name: 'products-categories', path: '/products', targets: [{ css: '[role="dialog"] section button' }], ready: () => openFromProducts(CLICK, ['main button[aria-label="Категории"]']) },
  { name: 'warehouses', path: '/warehouses', targets: [{ css: 'main *', text: 'Магазин на Ленина' }] },
  { name: 'documents', path: '/stock', targets: [FIRST_ROW] },
  { name: 'inventory', path: '/inventory', targets: [{ css: 'main *', text: 'Основной склад' }] },
  { name: 'counterparties', path: '/counterparties', targets: [FIRST_ROW] },
  { name: 'expiry', path: '/expiry', targets: [FIRST_ROW] },
  { name: 'till', path: '/pos', targets: [{ css: '[data-product-id]' }, { css: '[data-cart-line]' }, { css: '[data-testid="pos-pay"]' }], ready: fillCart },
  { name: 'crm', path: '/crm', targets: [{ css: '[data-testid="crm-client-card"]' }] },
  { name: 'supplier', path: '/supplier', targets: [{ css: 'main *', text: 'Договор поставки № 7' }] },
  { name: 'finance', path: '/finance', targets: [{ css: 'main *', text: 'Выручка' }] },
  { name: 'billiard', path: '/billiard', targets: [{ css: '[data-testid="billiard-table-card"]' }] },
  { name: 'cargo', path: '/cargo', targets: [FIRST_ROW] },
  { name: 'orders', path: '/orders', targets: [FIRST_ROW] },
  { name: 'reports', path: '/reports', targets: [FIRST_ROW] },
  { name: 'settings', path: '/settings', targets: [{ css: 'main label', text: 'Название бизнеса' }] },
];

// Where the target lies, and whether the element at its middle is the target's own (nothing covers it); null
// while there is none.
const placeOf = ({ css, text }: Target) => `
  const text = ${JSON.stringify(text ?? null)};
  const owns = (element) => [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() === text);
  const element = [...document.querySelectorAll(${JSON.stringify(css)})].find((candidate) => text === null || owns(candidate));
  if (!element) return null;
  const box = element.getBoundingClientRect();
  const hit = document.elementFromPoint(Math.min(box.left + box.width / 2, innerWidth - 2), Math.min(box.top + box.height / 2, innerHeight - 2));
  return { top: box.top, bottom: box.bottom, left: box.left, width: innerWidth, height: innerHeight, covered: !(hit && element.contains(hit)) };`;

interface Place {
  top: number;
  bottom: number;
  left: number;
  width: number;
  height: number;
  covered: boolean;
}

async function open(path: string, targets: readonly Target[], ready?: () => Promise<void>): Promise<void> {
  await shell!.navigate(`${shellOrigin}${path}`);
  await shell!.waitFor(shown('[data-testid="app-layout"], [data-testid="intro-page"]'), 30_000);
  await ready?.();
  for (const target of targets) await shell!.waitFor(placeOf(target), 30_000);
  // The screen's rows and figures settle.
  await new Promise((resolve) => setTimeout(resolve, 400));
}

async function expectInWindow(where: string, targets: readonly Target[]): Promise<void> {
  for (const target of targets) {
    const place = await shell!.waitFor<Place>(placeOf(target));
    const seen = { top: place.top >= 0, bottom: place.bottom <= place.height, left: place.left >= 0 && place.left < place.width, covered: place.covered };
    expect(seen, `${where}: ${target.text ?? target.css} at ${JSON.stringify(place)}`).toEqual({ top: true, bottom: true, left: true, covered: false });
  }
}

// The products screen's tool bar keeps what does not fit its row in dialogs.
async function openFromProducts(script: string, args: unknown[] = []): Promise<void> {
  await shell!.waitFor(placeOf(FIRST_ROW), 30_000);
  await shell!.execute(script, args);
  await shell!.waitFor(shown('[role="dialog"]'));
}

// The shift is opened once; the cart, which a reload empties, gets its three lines each time.
async function fillCart(): Promise<void> {
  await shell!.waitFor(`return document.querySelector('input[name="openingCash"]') !== null || document.querySelector('[data-testid="pos-page"] [role="tablist"]') !== null`, 30_000);
  if (await shell!.execute<boolean>(shown('input[name="openingCash"]'))) {
    await openShift(shell!, '1000', STOCK.mainId);
  }
  await shell!.waitFor(shown('[data-product-id]'), 30_000);
  for (const code of TILL_CODES) {
    const lines = await shell!.execute<number>('return document.querySelectorAll("[data-cart-line]").length');
    await shell!.execute(SCAN, [code]);
    await shell!.waitFor(`return document.querySelectorAll("[data-cart-line]").length > ${lines}`);
  }
  // The scans' toasts would cover the cart.
  await shell!.execute(`document.querySelectorAll('[aria-live="polite"] button[aria-label]').forEach((close) => close.click())`);
}

beforeAll(async () => {
  sync = await startFakeSyncServer();
  driver = await ShellDriver.start();
  const rows = [...financeSeedStatements(shop.id), ...crmSeedStatements(shop.id), ...cargoSeedStatements(shop.id), ...extraRows(shop.id)];
  shell = await startShellWithRows(driver, shop, MODULES, rows, (opened) => (shell = opened));
  await shell.setWindowRect(SHELL_WINDOW);
  // The dashboard's figures first: the first-day steps card is hidden.
  const widgets = ['sales', 'stockValue', 'warehouses', 'lowStock', 'todayPos', 'recentActivity'];
  await shell.setLocalStorage({ 'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'ru', dashboardWidgets: widgets, knownDashboardWidgets: [...widgets, 'onboarding', 'news', 'featured', 'quickActions', 'topProducts', 'expiringProducts', 'products', 'recentSync'] }, version: 0 }) });
}, 240_000);

afterAll(async () => {
  await stopShell(driver, shell);
  await sync?.close();
});

describe('every screen in the shell at 800x600', () => {
  it('opens its window at 800x600', async () => {
    expect(await shell!.execute('return [innerWidth, innerHeight]')).toEqual([SHELL_WINDOW.width, SHELL_WINDOW.height]);
  });

  it.each(SCREENS)('shows the $name screen\'s first content in the window with nothing cut, light and dark', { timeout: 120_000 }, async ({ name, path, targets, ready }) => {
    await shootShellThemes(shell!, dir, name, () => open(path, targets, ready));
    await expectInWindow(name, targets);
  });

  it('shows the public page editor signed in, with nothing cut', { timeout: 180_000 }, async () => {
    const email = 'window-800@example.test';
    const { businessId } = sync!.createAccount({ email, password: 'secret123', businessName: 'Пекарня' });
    sync!.accounts.businesses.get(businessId)!.modules = ['business_page', 'online_shop'];
    const business = localBusiness(businessId, 'Пекарня');
    await shell!.setLocalStorage({
      ...signedInEntries(sync!.url, sync!.signIn(email), business),
      'velmar-modules': storedBusinessEntries(business, ['business_page', 'online_shop'])['velmar-modules'],
    });
    const editor = [{ css: '[data-testid="my-page-editor"] input' }];
    await shootShellThemes(shell!, dir, 'my-page', () => open('/my-page', editor));
    await expectInWindow('my-page', editor);
  });

  it('shows the first-run wizard\'s first two steps with nothing cut', { timeout: 120_000 }, async () => {
    await shell!.execute(`for (const key of ['velmar-business', 'velmar-auth', 'velmar_server_url']) localStorage.removeItem(key)`);
    const choice = [{ css: '[data-testid="intro-mode-online"]' }];
    await shootShellThemes(shell!, dir, 'wizard-mode', () => open('/intro', choice));
    await expectInWindow('wizard-mode', choice);
    const name = [{ css: '[data-testid="intro-page"] input' }];
    await shootShellThemes(shell!, dir, 'wizard-business', async () => {
      await open('/intro', choice);
      await shell!.execute(CLICK, ['[data-testid="intro-mode-offline"]']);
      await shell!.waitFor(shown('[data-testid="intro-page"] input'));
    });
    await expectInWindow('wizard-business', name);
  });
});
