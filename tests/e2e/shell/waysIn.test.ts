// The ways in, in the real shell: the first-run wizard to the dashboard with its rows in the database file, and
// a social sign-in link handed to the running shell by a later start, exchanged once and signed in.
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { newProfile, shellBinary, shellOrigin, startRenderedShell, stopShell, type ShellDriver, type ShellSession } from '../support/shellDriver';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';

let sync: FakeSyncServer;
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;

beforeAll(async () => {
  sync = await startFakeSyncServer();
});
afterAll(() => sync?.close());
afterEach(async () => {
  await stopShell(driver, shell);
  shell = driver = undefined;
});

const shown = (css: string) => `return document.querySelector(${JSON.stringify(css)}) !== null`;

async function click(session: ShellSession, css: string): Promise<void> {
  await session.waitFor(shown(css));
  await session.click(await session.findElement(css));
}

// Sets a field's value the way typing does, so the page's change handlers see it.
async function fill(session: ShellSession, css: string, value: string): Promise<void> {
  await session.waitFor(shown(css));
  await session.execute(
    `const [css, value] = arguments;
     const field = document.querySelector(css);
     const proto = field instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
     Object.getOwnPropertyDescriptor(proto, 'value').set.call(field, value);
     field.dispatchEvent(new Event(field instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }));`,
    [css, value],
  );
}

// Rows read from the database file from outside, once the query gives them.
async function fileRows(dataHome: string, sql: string, until: (text: string) => boolean): Promise<string> {
  const file = join(dataHome, 'com.corvanlab.velmar', 'velmar.db');
  const deadline = Date.now() + 30_000;
  let text = '';
  while (Date.now() < deadline) {
    try {
      if (existsSync(file)) text = execFileSync('sqlite3', ['-separator', '|', file, sql]).toString().trim();
    } catch {
      text = '';
    }
    if (until(text)) return text;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  return text;
}

describe('the ways in, in the shell', () => {
  it('the wizard writes the business, its settings, presets and warehouse and opens the dashboard', async () => {
    ({ driver, shell } = await startRenderedShell());
    await shell.waitFor(shown('[data-testid="intro-page"]'), 60_000);
    await fill(shell, '[data-testid="intro-language"]', 'en');
    await click(shell, '[data-testid="intro-mode-offline"]');
    await fill(shell, '#intro-business-name', '  Acme  ');
    await click(shell, '[data-testid="btype-retail"]');
    await shell.execute(`[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Next').click()`);
    await shell.waitFor(shown('[data-testid="intro-module-pos"]'));
    await shell.execute(`[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Next').click()`);
    await fill(shell, '#intro-warehouse-name', 'Back room');
    await shell.execute(`[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Done').click()`);
    await shell.waitFor(shown('[data-testid="app-layout"] [data-testid="dashboard-page"]'), 30_000);
    expect(await shell.url()).toBe(`${shellOrigin}/`);

    const home = driver!.profile.dataHome;
    const business = await fileRows(home, 'SELECT id, name, type, currency, timezone FROM businesses', (t) => t !== '');
    const [id, ...fields] = business.split('|');
    expect(fields).toEqual(['Acme', 'retail', 'KZT', 'Asia/Almaty']);
    expect(await fileRows(home, 'SELECT id, modules FROM business_settings', (t) => t !== '')).toBe(`${id}|["pos"]`);
    expect(await fileRows(home, 'SELECT business_id, name FROM warehouses', (t) => t !== '')).toBe(`${id}|Back room`);
    expect(Number(await fileRows(home, `SELECT COUNT(*) FROM custom_attribute_groups WHERE model_id = '${id}'`, (t) => Number(t) > 0))).toBeGreaterThan(0);
  });

  it('a callback link handed over by a second start signs in through the finishing screen, its code exchanged once', async () => {
    const email = 'social-shell@example.test';
    const businessId = sync.createAccount({ email, password: 'secret123', businessName: 'Social shop' }).businessId;
    sync.addOAuthCode('shell-code', { email });
    const profile = newProfile();
    ({ driver, shell } = await startRenderedShell(profile));
    await shell.setLocalStorage({ velmar_server_url: sync.url });
    // The server address is read once when the page loads.
    await shell.navigate(`${shellOrigin}/intro`);
    await shell.waitFor(shown('[data-testid="intro-page"]'), 60_000);

    const handOver = () =>
      new Promise<number | null>((resolve) => {
        const later = spawn(shellBinary(), ['velmar://auth?code=shell-code'], {
          env: { ...process.env, XDG_DATA_HOME: profile.dataHome, XDG_CONFIG_HOME: profile.configHome },
          stdio: 'ignore',
        });
        later.once('exit', resolve);
      });
    expect(await handOver()).toBe(0);
    await shell.waitFor(shown('[data-testid="app-layout"]'), 30_000);
    expect(await shell.url()).toBe(`${shellOrigin}/`);
    const session = await shell.execute<{ business: { id: string } }>(`return JSON.parse(localStorage.getItem('velmar-business')).state`);
    expect(session.business.id).toBe(businessId);

    expect(await handOver()).toBe(0);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    expect(sync.requestsTo('/auth/oauth/exchange')).toHaveLength(1);
  });
});
