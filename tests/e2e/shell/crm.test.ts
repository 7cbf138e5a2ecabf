// The client screen in the real shell at 800x600: the list with its figures and the panel's six tabs, light and
// dark, each checked for text that runs out of its box, screenshots in test-artifacts/crm-shell/.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { crmSeedStatements } from '../support/crmFixture';
import { screenshotDir } from '../support/screenshots';
import { startShellWithRows } from '../support/shellBusiness';
import { ShellDriver, shellOrigin, stopShell, type ShellSession } from '../support/shellDriver';
import { shown } from '../support/shellPage';
import { SHELL_WINDOW, shootShellThemes } from '../support/shellScreens';
import { localBusiness } from '../support/storedBusiness';

const shop = localBusiness('b-crm-shell', 'Чайный дом');
const dir = screenshotDir('crm-shell');
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;

const TABS = [
  ['info', 'Информация'],
  ['orders', 'Заказы'],
  ['payments', 'Оплаты'],
  ['prices', 'Цены'],
  ['comments', 'Комментарии'],
  ['reminders', 'Напоминания'],
] as const;

async function session(): Promise<ShellSession> {
  if (!shell) throw new Error('no shell');
  return shell;
}

async function showList(): Promise<void> {
  const s = await session();
  await s.navigate(`${shellOrigin}/crm`);
  await s.waitFor(shown('[data-testid="crm-client-card"]'), 30_000);
}

async function showTab(label: string): Promise<void> {
  const s = await session();
  await showList();
  await s.execute(`[...document.querySelectorAll('[data-testid="crm-client-card"]')].find((card) => card.textContent.includes('Айгерим')).querySelector('button').click()`);
  await s.waitFor(shown('[data-testid="crm-client-panel"] [role="tab"]'), 30_000);
  await s.execute(`[...document.querySelectorAll('[data-testid="crm-client-panel"] [role="tab"]')].find((tab) => tab.textContent.trim() === arguments[0]).click()`, [label]);
  await s.waitFor(`return document.querySelector('[data-testid="crm-client-panel"] [role="tab"][aria-selected="true"]')?.textContent.trim() === ${JSON.stringify(label)}`);
  // The tab's rows are read when it is first shown.
  await new Promise((resolve) => setTimeout(resolve, 500));
}

beforeAll(async () => {
  driver = await ShellDriver.start();
  await startShellWithRows(driver, shop, ['crm'], crmSeedStatements(shop.id), (opened) => (shell = opened));
  await (await session()).setWindowRect(SHELL_WINDOW);
}, 240_000);

afterAll(() => stopShell(driver, shell));

describe('the client screen in the shell at 800x600', () => {
  it('lists the clients with their figures, light and dark, nothing cut', { timeout: 240_000 }, async () => {
    await showList();
    const s = await session();
    expect(await s.execute('return document.querySelectorAll(\'[data-testid="crm-client-card"]\').length')).toBe(5);
    // Айгерим bought 5 x 1,200 and paid 3,000: 3,000 owed, with one reminder overdue.
    expect(await s.execute(`return [...document.querySelectorAll('[data-testid="crm-client-card"]')].find((card) => card.textContent.includes('Айгерим')).querySelector('[data-testid="crm-card-debt"]').textContent`)).toMatch(/3\s?000/);
    await shootShellThemes(s, dir, 'list', showList);
  });

  it.each(TABS)('shows the panel\'s "%s" tab, light and dark, nothing cut', { timeout: 240_000 }, async (name, label) => {
    await shootShellThemes(await session(), dir, `panel-${name}`, () => showTab(label));
  });
});
