// Start-up of the real shell: first run, and a stored business with its menu and its database row.
import { afterEach, describe, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { ShellDriver, shellOrigin, stopShell, type InvokeOutcome, type ShellSession } from '../support/shellDriver';
import { storedBusinessEntries, storedShop, storedShopMenu } from '../support/storedBusiness';

const db = 'sqlite:velmar.db';
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;

// A shell on a profile of its own.
async function startShell(): Promise<ShellSession> {
  driver = await ShellDriver.start();
  shell = await driver.newSession();
  return shell;
}

afterEach(async () => {
  await stopShell(driver, shell);
  shell = driver = undefined;
});

const shown = (css: string) => `return document.querySelector(${JSON.stringify(css)}) !== null`;

async function businessRows(session: ShellSession): Promise<InvokeOutcome> {
  expect(await session.invoke('plugin:sql|load', { db })).toEqual({ ok: db });
  return session.select({ db, query: 'SELECT id, name FROM businesses' });
}

// The start-up writes in the background. A "load" from the window counts as a reload of its page and releases
// what the page holds, so the file is watched from outside first and the page's database asked once settled.
async function expectBusinessRows(session: ShellSession, dataHome: string, expected: { id: string; name: string }[]): Promise<void> {
  const file = join(dataHome, 'com.corvanlab.velmar', 'velmar.db');
  const count = () => {
    if (!existsSync(file)) return -1;
    try {
      return Number(execFileSync('sqlite3', [file, 'SELECT COUNT(*) FROM businesses']).toString().trim());
    } catch {
      return -1; // the schema is not there yet
    }
  };
  const deadline = Date.now() + 30_000;
  while (count() !== expected.length && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 100));
  expect(await businessRows(session)).toEqual({ ok: expected });
}

describe('start-up in the shell', () => {
  it('a fresh start lands on the first-run setup', async () => {
    const session = await startShell();
    await session.waitFor(shown('[data-testid="intro-page"]'), 60_000);
    expect(await session.url()).toBe(`${shellOrigin}/intro`);
    const stored = await session.execute(`return JSON.parse(localStorage.getItem('velmar-auth') ?? 'null')`);
    expect(stored).toMatchObject({ version: 0, state: { deviceId: expect.stringMatching(/^[0-9a-f-]{36}$/) } });
  });

  it('with a stored business the start-up writes its row and the dashboard renders inside the layout with the business menu', async () => {
    const first = await startShell();
    await first.waitFor(shown('[data-testid="intro-page"]'), 60_000);
    await expectBusinessRows(first, driver!.profile.dataHome, []);
    await first.setLocalStorage(storedBusinessEntries());
    await first.close();

    const session = (shell = await driver!.newSession());
    await session.waitFor(shown('[data-testid="app-layout"] [data-testid="dashboard-page"]'));
    expect(await session.url()).toBe(`${shellOrigin}/`);
    const keys = await session.execute<string[]>(
      `return [...document.querySelectorAll('[data-testid="sidebar"] [data-testid^="nav-"]')]
         .map((link) => link.getAttribute('data-testid').slice('nav-'.length))`,
    );
    expect(keys).toEqual(storedShopMenu);
    // Below 1024 px the sidebar shows icons, each named by its label.
    expect(await session.execute<string>(`const link = document.querySelector('[data-testid="nav-dashboard"]');
      return link.getAttribute('aria-label') ?? link.textContent`)).toContain('Дашборд');
    await expectBusinessRows(session, driver!.profile.dataHome, [{ id: storedShop.id, name: storedShop.name }]);

    await session.click(await session.findElement('[data-testid="nav-pos"]'));
    await session.waitFor(shown('[data-testid="pos-page"]'));
    expect(await session.url()).toBe(`${shellOrigin}/pos`);
  });
});
