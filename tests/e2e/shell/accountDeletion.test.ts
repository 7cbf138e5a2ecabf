// The settings screen in the real shell at 800x600 against the fake sync server, and the account deletion end to
// end: restore points while signed in, a wrong password changes nothing, the right one removes the account on the server, empties the outbox,
// wipes the business tables and opens "/intro", and nothing more is sent to the server afterwards.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';
import { eventually } from '../support/eventually';
import { screenshotDir } from '../support/screenshots';
import { ShellDriver, shellOrigin, stopShell, type ShellSession } from '../support/shellDriver';
import { FILL, shown } from '../support/shellPage';
import { shootShellThemes } from '../support/shellScreens';
import { signedInEntries } from '../support/signedInDevice';
import { localBusiness } from '../support/storedBusiness';

const DB = 'sqlite:velmar.db';
const T = '2026-01-01T00:00:00.000Z';
let sync: FakeSyncServer;
let driver: ShellDriver;
let shell: ShellSession;

async function rows(query: string): Promise<Record<string, unknown>[]> {
  const outcome = await shell.select({ db: DB, query });
  if (!('ok' in outcome)) throw new Error(outcome.error);
  return outcome.ok as Record<string, unknown>[];
}

async function execute(query: string, values: unknown[] = []): Promise<void> {
  const outcome = await shell.invoke('plugin:sql|execute', { db: DB, query, values });
  if (!('ok' in outcome)) throw new Error(outcome.error);
}

async function openSettings(): Promise<void> {
  await shell.navigate(`${shellOrigin}/settings`);
  await shell.waitFor(shown('[data-testid="settings-footer"]'), 60_000);
}

const clickButton = (scope: string, text: string) =>
  shell.execute(`[...document.querySelectorAll(arguments[0] + ' button')].find((b) => b.textContent.trim() === arguments[1]).click()`, [scope, text]);

const EMAIL = 'shell-settings@example.test';
let userId = '';

// A signed-in owner with a member, stored before the page first starts, so no other session is ever written back.
async function signIn(): Promise<void> {
  const account = sync.createAccount({ email: EMAIL, password: 'secret123', name: 'Olga Sokolova', businessName: 'Shell shop' });
  userId = account.userId;
  sync.createAccount({ email: 'member-shell@example.test', password: 'secret123', name: 'Ivan Petrov', businessId: account.businessId, role: 'cashier' });
  await shell.setLocalStorage({
    ...signedInEntries(sync.url, sync.signIn(EMAIL), localBusiness(account.businessId, 'Shell shop')),
    'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'en' }, version: 0 }),
  });
  await openSettings();
  await shell.waitForDatabase(DB);
  // The migrations have run once the outbox table is there.
  await eventually(async () => expect(await rows("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = 'sync_outbox'")).toEqual([{ n: 1 }]), 30_000);
}

beforeAll(async () => {
  sync = await startFakeSyncServer();
  driver = await ShellDriver.start();
  shell = await driver.newSession();
  await shell.waitFor('return document.readyState === "complete"');
  await signIn();
});

afterAll(async () => {
  await stopShell(driver, shell);
  await sync?.close();
});

describe('settings in the shell', () => {
  it('shows the sections and the deletion dialog at 800x600 with nothing cut', async () => {
    const dir = screenshotDir('settings');
    await shootShellThemes(shell, dir, 'shell-settings-top', openSettings);
    await shootShellThemes(shell, dir, 'shell-settings-team', async () => {
      await openSettings();
      await shell.waitFor(`return document.querySelector('[data-testid="team-members"]')?.textContent.includes('Ivan Petrov')`, 30_000);
      await shell.execute(`document.querySelector('[data-testid="settings-team"]').scrollIntoView()`);
    });
    // Two restore points; signed in, restoring them is refused and the section says why.
    for (let point = 1; point <= 2; point++) {
      await clickButton('[data-testid="settings-data"]', 'Create now');
      await shell.waitFor(`return document.querySelectorAll('[data-testid="restore-points"] li').length === ${point}`, 30_000);
    }
    await shootShellThemes(shell, dir, 'shell-settings-restore-points', async () => {
      await openSettings();
      await shell.waitFor(`return document.querySelectorAll('[data-testid="restore-points"] li').length === 2`, 30_000);
      await shell.execute(`document.querySelector('[data-testid="restore-points"]').scrollIntoView({ block: 'center' })`);
    });
    expect(await shell.execute(`return [...document.querySelectorAll('[data-testid="restore-points"] button')].filter((b) => b.textContent.trim() === 'Restore').every((b) => b.disabled)`)).toBe(true);
    await shootShellThemes(shell, dir, 'shell-settings-delete-account', async () => {
      await openSettings();
      await clickButton('[data-testid="settings-account"]', 'Delete account');
      await shell.waitFor(shown('[role="dialog"] #delete-account-word'));
    });
  });

  it('deletes the account only with the right password, then leaves nothing behind and sends nothing more', async () => {
    // The server takes no push, so the operations stay in the outbox.
    sync.fault({ path: '/sync/push', hang: true });
    await execute('INSERT INTO products (id, business_id, name, created_at, updated_at) SELECT ?, id, ?, ?, ? FROM businesses LIMIT 1', ['p-shell', 'Tea', T, T]);
    await execute(
      `INSERT INTO sync_outbox (op_id, entity, entity_id, operation, payload, client_ts) VALUES
       ('op-1', 'products', 'p-shell', 'upsert', '{"id":"p-shell"}', ?), ('op-2', 'products', 'p-shell', 'upsert', '{"id":"p-shell"}', ?)`,
      [T, T],
    );
    await openSettings();

    const openDialog = async () => {
      await clickButton('[data-testid="settings-account"]', 'Delete account');
      await shell.waitFor(shown('[role="dialog"] #delete-account-word'));
    };
    await openDialog();
    await shell.execute(FILL, ['#delete-account-password', 'not-my-password']);
    await shell.execute(FILL, ['#delete-account-word', 'delete']);
    await clickButton('[role="dialog"]', 'Permanently delete account');
    await shell.waitFor(`return document.querySelector('[data-testid="delete-account-error"]')?.textContent === 'Wrong password'`);
    expect(sync.accounts.users.has(userId)).toBe(true);
    expect(await rows('SELECT COUNT(*) AS n FROM sync_outbox')).toEqual([{ n: 2 }]);
    expect(await rows('SELECT id FROM products')).toEqual([{ id: 'p-shell' }]);
    expect(await shell.execute('return JSON.parse(localStorage.getItem("velmar-auth")).state.refreshToken')).toBeTruthy();

    await shell.execute(FILL, ['#delete-account-password', 'secret123']);
    await clickButton('[role="dialog"]', 'Permanently delete account');
    await shell.waitFor('return location.pathname === "/intro"', 30_000);
    const deletedAt = Date.now();
    expect(sync.requestsTo('/users/me', 'DELETE').map((r) => r.status).slice(-2)).toEqual([400, 200]);
    expect(sync.accounts.users.has(userId)).toBe(false);
    await eventually(async () => expect(await rows('SELECT COUNT(*) AS n FROM sync_outbox')).toEqual([{ n: 0 }]));
    expect(await rows('SELECT id FROM products')).toEqual([]);
    expect(await shell.execute('return JSON.parse(localStorage.getItem("velmar-auth")).state.refreshToken')).toBeNull();
    expect(await shell.execute('return JSON.parse(localStorage.getItem("velmar-business")).state.business')).toBeNull();
    expect(await shell.execute('return JSON.parse(localStorage.getItem("velmar-sync")).state.lastSyncVersion')).toBe('0');

    await new Promise((resolve) => setTimeout(resolve, 3000));
    expect(sync.requests.filter((r) => r.at >= deletedAt).map((r) => `${r.method} ${r.path}`)).toEqual([]);
    sync.clearFaults();
  });
});
