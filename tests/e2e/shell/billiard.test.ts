// The billiard screen in the real shell: a table's lamp switched through the relay board on 127.0.0.1, a relay
// that answers 500 shown at its card with the lamp left as stored, no request for a table without a driver, and
// the screen's tabs and dialogs at 800x600 in both themes.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startFakeRelay, type FakeRelay } from '../support/fakeRelay';
import { screenshotDir } from '../support/screenshots';
import { startShellWithRows } from '../support/shellBusiness';
import { ShellDriver, shellOrigin, stopShell, type ShellSession } from '../support/shellDriver';
import { clickText, shown } from '../support/shellPage';
import { SHELL_WINDOW, shootShellThemes } from '../support/shellScreens';
import type { SeedStatement } from '../support/seedStatements';
import { localBusiness } from '../support/storedBusiness';

const club = { ...localBusiness('b-shell-club', 'Клуб «Шар»'), type: 'billiard' as const };
const T0 = '2026-01-01T00:00:00.000Z';
let relay: FakeRelay;
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;

function tables(relayUrl: string): SeedStatement[] {
  const table = (id: string, name: string, status: string, order: number, driverName: string | null, config: string | null) => ({
    sql: `INSERT INTO billiard_tables (id, business_id, name, type, status, light_is_on, light_driver, light_config, sort_order, is_active, created_at, updated_at)
          VALUES (?, ?, ?, 'pool', ?, 0, ?, ?, ?, 1, ?, ?)`,
    values: [id, club.id, name, status, driverName, config, order, T0, T0],
  });
  return [
    table('t-relay', 'Стол 1', 'idle', 1, 'http_relay', JSON.stringify({ url: relayUrl, pin: '3' })),
    table('t-plain', 'Стол 2', 'idle', 2, null, null),
    table('t-playing', 'Стол 3', 'playing', 3, null, null),
    table('t-service', 'Стол 4', 'maintenance', 4, null, null),
    {
      sql: `INSERT INTO billiard_tariffs (id, business_id, name, duration_minutes, price, sort_order, created_at, updated_at)
            VALUES ('tf-60', ?, 'Час', 60, 1200, 0, ?, ?)`,
      values: [club.id, T0, T0],
    },
    {
      sql: `INSERT INTO billiard_sessions (id, business_id, table_id, tariff_id, started_at, rate_per_hour, is_unlimited, created_at, updated_at)
            VALUES ('s-open', ?, 't-playing', 'tf-60', ?, 0, 1, ?, ?)`,
      values: [club.id, new Date(Date.now() - 42 * 60_000).toISOString(), T0, T0],
    },
  ];
}

const card = (name: string) => `[...document.querySelectorAll('[data-testid="billiard-table-card"]')].find((c) => c.textContent.includes(${JSON.stringify(name)}))`;
const lampOf = (name: string) => `${card(name)}.querySelector('[data-testid="billiard-light"]')`;
const lampPressed = (name: string) => `return ${lampOf(name)}?.getAttribute('aria-pressed')`;
const storedLamp = async (id: string) => {
  const outcome = await shell!.select({ db: 'sqlite:velmar.db', query: 'SELECT light_is_on FROM billiard_tables WHERE id = ?', values: [id] });
  if (!('ok' in outcome)) throw new Error(outcome.error);
  return (outcome.ok as { light_is_on: number }[])[0].light_is_on;
};

async function showTables(): Promise<void> {
  await shell!.navigate(`${shellOrigin}/billiard`);
  await shell!.waitFor(shown('[data-testid="billiard-table-card"]'), 30_000);
}

// A tab's text may carry its count.
async function showTab(tab: string): Promise<void> {
  await shell!.execute(`[...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes(arguments[0])).click()`, [tab]);
  await shell!.waitFor(`return document.querySelector('[role="tab"][aria-selected="true"]')?.textContent.includes(${JSON.stringify(tab)})`);
}

const cardButton = (name: string, label: string) =>
  `[...${card(name)}.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(label)} || b.getAttribute('aria-label') === ${JSON.stringify(label)}).click()`;

// Each dialog: how it is opened from the tables tab, and what it must show once open.
const DIALOGS: { name: string; tab?: string; open: string; ready: string }[] = [
  { name: 'start-dialog', open: cardButton('Стол 2', 'Начать'), ready: shown('[data-testid="billiard-start-confirm"]') },
  // 42 minutes (or 43 by now) of 1200 per hour.
  { name: 'end-dialog', open: cardButton('Стол 3', 'Завершить'), ready: `return /^8[46]0$/.test(document.querySelector('[data-testid="billiard-end-amount"]')?.value ?? '')` },
  { name: 'create-table-dialog', open: clickText('button', '+ Стол'), ready: shown('[data-testid="billiard-create-table"]') },
  { name: 'table-settings-dialog', open: cardButton('Стол 1', 'Настройки стола'), ready: shown('[data-testid="billiard-settings-save"]') },
  { name: 'reservation-dialog', tab: 'Брони', open: clickText('button', '+ Бронь'), ready: shown('[data-testid="billiard-reservation-save"]') },
];

beforeAll(async () => {
  relay = await startFakeRelay();
  driver = await ShellDriver.start();
  shell = await startShellWithRows(driver, club, ['billiard'], tables(relay.url), (opened) => (shell = opened));
  await shell.setWindowRect(SHELL_WINDOW);
  await showTables();
}, 180_000);

afterAll(async () => {
  await stopShell(driver, shell);
  await relay?.close();
});

describe('the billiard screen in the shell', () => {
  it('switches a lamp through the relay board and stores it lit', async () => {
    await shell!.execute(`${lampOf('Стол 1')}.click()`);
    await shell!.waitFor(`${lampPressed('Стол 1')} === 'true'`);
    expect(relay.targets).toEqual(['/?pin=3&state=1']);
    expect(await storedLamp('t-relay')).toBe(1);
  });

  it('shows the relay\'s 500 at the card and keeps the lamp as stored', async () => {
    relay.answerWith(500);
    await shell!.execute(`${lampOf('Стол 1')}.click()`);
    const message = await shell!.waitFor<string>(`return ${card('Стол 1')}.querySelector('[data-testid="billiard-light-message"]')?.textContent`);
    expect(message).toContain('HTTP 500');
    expect(relay.targets).toEqual(['/?pin=3&state=1', '/?pin=3&state=0']);
    expect(await shell!.execute(lampPressed('Стол 1'))).toBe('true');
    expect(await storedLamp('t-relay')).toBe(1);
    relay.answerWith(200);
  });

  it('flips the lamp of a table without a driver and sends nothing', async () => {
    await shell!.execute(`${lampOf('Стол 2')}.click()`);
    await shell!.waitFor(`${lampPressed('Стол 2')} === 'true'`);
    expect(await storedLamp('t-plain')).toBe(1);
    expect(relay.targets).toHaveLength(2);
  });

  it.each([
    ['tables', null],
    ['reservations', 'Брони'],
    ['history', 'История'],
    ['settings', 'Настройки'],
  ])('shows the %s tab at 800x600 with nothing cut, light and dark', async (name, tab) => {
    await shootShellThemes(shell!, screenshotDir('billiard'), `shell-${name}`, async () => {
      await showTables();
      if (!tab) return;
      await showTab(tab);
      await new Promise((resolve) => setTimeout(resolve, 300));
    });
  });

  it.each(DIALOGS)('shows the $name at 800x600 with nothing cut, light and dark', async ({ name, tab, open, ready }) => {
    await shootShellThemes(shell!, screenshotDir('billiard'), `shell-${name}`, async () => {
      await showTables();
      if (tab) await showTab(tab);
      await shell!.execute(open);
      await shell!.waitFor(ready);
      // The dialog's entrance ends.
      await new Promise((resolve) => setTimeout(resolve, 300));
    });
  });
});
