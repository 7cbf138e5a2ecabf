// The dashboard and the reports in the real shell: the stored widget choice, module cards appearing with their
// modules, the period switch, a till sale shown on return, the warning banner from the channel, and the
// dashboard and each report tab at 800x600 in both themes with nothing cut.
import { afterAll, describe, expect, it } from 'vitest';
import { scriptWarning } from '../../fake-sync-server/dashboard';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';
import { screenshotDir } from '../support/screenshots';
import { startShellWithRows } from '../support/shellBusiness';
import { ShellDriver, shellOrigin, stopShell, type ShellSession } from '../support/shellDriver';
import { CLICK, PRESS_ESCAPE, SCAN, shown } from '../support/shellPage';
import { SHELL_WINDOW, shootShellThemes } from '../support/shellScreens';
import { openShift } from '../support/shellSteps';
import { signedInEntries } from '../support/signedInDevice';
import { STOCK, stockSeedStatements } from '../support/stockFixture';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

const shop = localBusiness('b-shell-dash', 'Магазин «Береке»');
const heading = 'Добро пожаловать, Магазин «Береке»!';
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;
let sync: FakeSyncServer | undefined;

afterAll(async () => {
  await stopShell(driver, shell);
  await sync?.close();
});

const cardIds = `return [...document.querySelectorAll('[data-testid="stat-grid"] [data-testid^="card-"]')].map((card) => card.getAttribute('data-testid')).join(',')`;
const cardText = (widget: string) => `return document.querySelector('[data-testid="card-${widget}"]')?.innerText ?? ''`;
const clickTab = (label: string) => `[...document.querySelectorAll('[role="tab"]')].find((tab) => tab.textContent.includes(${JSON.stringify(label)})).click()`;
const clickButtonText = (text: string) => `[...document.querySelectorAll('button')].find((button) => button.textContent.trim() === ${JSON.stringify(text)}).click()`;
const matches = (script: string, pattern: RegExp) => `return ${pattern}.test((() => { ${script} })())`;

async function waitForText(script: string, pattern: RegExp, timeoutMs = 15_000): Promise<void> {
  try {
    await shell!.waitFor(matches(script, pattern), timeoutMs);
  } catch (error) {
    throw new Error(`${pattern} not seen in ${JSON.stringify(await shell!.execute(script))}`, { cause: error });
  }
}

async function joinedChannel(server: FakeSyncServer): Promise<void> {
  for (let waited = 0; server.connectedChannels() === 0; waited += 200) {
    if (waited > 60_000) throw new Error('the shell did not join the channel');
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

async function showDashboard(): Promise<void> {
  await shell!.navigate(`${shellOrigin}/`);
  await shell!.waitFor(`return document.querySelector('h1')?.textContent === ${JSON.stringify(heading)}`, 30_000);
  await shell!.waitFor(shown('[data-testid="stat-grid"]'), 30_000);
}

describe('the dashboard in the shell', () => {
  it('keeps the stored widget choice, adds module cards with their modules, switches the period and shows a till sale on return', { timeout: 300_000 }, async () => {
    driver = await ShellDriver.start();
    shell = await startShellWithRows(driver, shop, [], stockSeedStatements(shop.id, true), (opened) => (shell = opened));
    await shell.setWindowRect(SHELL_WINDOW);
    const widgets = ['recentSync', 'lowStock', 'sales', 'warehouses', 'stockValue', 'todayPos', 'recentActivity'];
    const known = widgets.concat('products', 'onboarding', 'news', 'featured', 'quickActions', 'topProducts', 'expiringProducts');
    await shell.setLocalStorage({ 'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'ru', dashboardWidgets: widgets, knownDashboardWidgets: known }, version: 0 }) });
    await showDashboard();
    await waitForText(cardIds, /^card-sales,card-stockValue,card-warehouses,card-lowStock,card-recentSync$/);
    expect(await shell.execute(`return document.querySelector('[data-testid="onboarding"], [data-testid="quick-actions"]') === null`)).toBe(true);

    // The till's module switched on: its card takes its place in the grid.
    await shell.setLocalStorage(storedBusinessEntries(shop, ['pos']));
    await showDashboard();
    await waitForText(cardIds, /^card-sales,card-stockValue,card-warehouses,card-lowStock,card-todayPos,card-recentSync$/);
    await shell.execute(clickButtonText('Настроить'));
    await shell.waitFor(shown('[data-testid="widget-settings"]'));
    await shell.execute(CLICK, ['[data-widget="todayPos"]']);
    await shell.execute(CLICK, ['[data-widget="products"]']);
    await waitForText(cardIds, /^card-sales,card-stockValue,card-products,card-warehouses,card-lowStock,card-recentSync$/);
    const stored = await shell.execute<string[]>(`return JSON.parse(localStorage.getItem('velmar-ui')).state.dashboardWidgets`);
    expect(stored).toContain('products');
    expect(stored).not.toContain('todayPos');
    await shell.execute(CLICK, ['[data-widget="todayPos"]']);

    // The issue two days ago counts for the month and the week, not for today.
    await waitForText(cardText('sales'), /1\s680\s₸[\s\S]*3 операций/);
    await shell.execute(clickTab('Сегодня'));
    await waitForText(cardText('sales'), /^Выручка\s+0\s₸[\s\S]*0 операций/);
    await shell.execute(clickTab('Неделя'));
    await waitForText(cardText('sales'), /1\s680\s₸[\s\S]*3 операций/);

    // A sale at the till, then back to the dashboard by the menu.
    await shell.execute(CLICK, ['[data-testid="nav-pos"]']);
    await shell.waitFor(shown('input[name="openingCash"]'), 30_000);
    await openShift(shell, '100', STOCK.mainId);
    await shell.execute(SCAN, ['4870001000011']);
    await shell.waitFor(shown(`[data-cart-line="${STOCK.products.milk}"]`));
    await shell.execute(CLICK, ['[data-testid="pos-pay"]']);
    await shell.waitFor(shown('[data-method="card"]'));
    await shell.execute(CLICK, ['[data-method="card"]']);
    await shell.execute(CLICK, ['[data-testid="pos-payment-confirm"]']);
    await shell.waitFor(shown('[data-receipt-number]'));
    await shell.execute(PRESS_ESCAPE);
    await shell.execute(CLICK, ['[data-testid="nav-dashboard"]']);
    await waitForText(cardText('sales'), /^Выручка\s+2\s240\s₸[\s\S]*4 операций/);
    await waitForText(cardText('todayPos'), /560\s₸/);
  });

  it('shows the dashboard at 800x600 with nothing cut, light and dark', { timeout: 120_000 }, async () => {
    const dir = screenshotDir('dashboard');
    await shootShellThemes(shell!, dir, 'shell-with-data', showDashboard);
    await shootShellThemes(shell!, dir, 'shell-with-data-lower', async () => {
      await showDashboard();
      await shell!.execute(`const page = document.querySelector('[data-testid="dashboard-page"]'); page.scrollTo(0, page.scrollHeight)`);
    });
  });

  it.each([
    ['movement', 'Движение', 'movement-totals'],
    ['lowstock', 'Дефицит', 'lowstock-report'],
    ['abc', 'ABC', 'abc-report'],
  ])('shows the %s report at 800x600 as a table and as cards with nothing cut', { timeout: 120_000 }, async (name, tab, shownId) => {
    for (const [mode, label] of [
      ['table', 'Таблица'],
      ['cards', 'Карточки'],
    ]) {
      await shootShellThemes(shell!, screenshotDir('reports'), `shell-${name}-${mode}`, async () => {
        await shell!.navigate(`${shellOrigin}/reports`);
        await shell!.waitFor(shown('[data-testid="reports-page"]'), 30_000);
        await shell!.execute(`document.querySelector('button[title="${label}"], button[aria-label="${label}"]').click()`);
        await shell!.execute(clickTab(tab));
        await shell!.waitFor(shown(`[data-testid="${shownId}"]`), 30_000);
      });
    }
  });
});

describe('the dashboard signed in, in the shell', () => {
  it('shows the warning the channel announces and hides it when told', { timeout: 240_000 }, async () => {
    await stopShell(driver, shell);
    sync = await startFakeSyncServer();
    const email = 'shell-dashboard@example.test';
    const { businessId } = sync.createAccount({ email, password: 'secret123', businessName: 'Bakery' });
    driver = await ShellDriver.start();
    shell = await driver.newSession();
    await shell.waitFor('return document.readyState === "complete"');
    await shell.setLocalStorage({ ...signedInEntries(sync.url, sync.signIn(email), localBusiness(businessId, 'Bakery')), 'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'en' }, version: 0 }) });
    await shell.setWindowRect(SHELL_WINDOW);
    await shell.navigate(`${shellOrigin}/`);
    await shell.waitFor(`return document.querySelector('h1')?.textContent === 'Welcome, Bakery!'`, 60_000);
    await joinedChannel(sync);
    scriptWarning(sync, businessId, { active: true, show: true, type: 'error', title: 'Maintenance', message: 'Line one\n<img src=x onerror="window.__hacked=1">' });
    // The text as sent, its line break kept by the style (WebKit's innerText joins the lines of a pre-line box).
    const message = `const p = document.querySelector('[data-testid="admin-warning"] p:last-child'); return p ? JSON.stringify([p.textContent, getComputedStyle(p).whiteSpace]) : ''`;
    await waitForText(message, /^\["Line one\\n<img src=x onerror=\\"window.__hacked=1\\">","pre-line"\]$/);
    expect(await shell.execute(`return document.querySelectorAll('[data-testid="admin-warning"] img').length`)).toBe(0);
    await shootShellThemes(shell, screenshotDir('dashboard'), 'shell-warning', async () => {
      await shell!.navigate(`${shellOrigin}/`);
      await shell!.waitFor(shown('[data-testid="admin-warning"]'), 60_000);
    });
    // The loads above left the channel and joined it again.
    await new Promise((resolve) => setTimeout(resolve, 2_000));
    await joinedChannel(sync);
    scriptWarning(sync, businessId, { active: true, show: false, type: 'message', title: 'News', message: 'Back at ten' });
    await shell.waitFor(`return document.querySelector('[data-testid="admin-warning"]') === null`, 30_000);
    expect(await shell.execute('return window.__hacked')).toBeNull();
  });
});
