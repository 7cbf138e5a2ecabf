// The real shell and a Chromium device signed in to one business on the fake sync server: rows and deletes
// written in Chromium reach the shell's database through the announcement and through the 60-second pull.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchChromium, newDevice, storeBeforeStart } from '../support/browser';
import { eventually } from '../support/eventually';
import { signedInEntries } from '../support/signedInDevice';
import { exposeModuleLoader, serveSource } from '../support/sourceServer';
import { localBusiness } from '../support/storedBusiness';
import { ShellDriver, shellOrigin, stopShell, type ShellSession } from '../support/shellDriver';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';

// The page's module loader, installed by the init script below.
declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const EMAIL = 'shell-and-browser@example.test';
const T = '2026-01-01T00:00:00.000Z';
let app: Awaited<ReturnType<typeof serveSource>>;
let sync: FakeSyncServer;
let browser: Browser;
let driver: ShellDriver;
let shell: ShellSession;
let chromium: Page;
let businessId: string;

// A device signed in earlier: a session of its own on the fake server, and the business.
const signedIn = () => signedInEntries(sync.url, sync.signIn(EMAIL), localBusiness(businessId, 'Shell shop'));

// Read from the database the page has loaded, by its name: a "load" from the page's window counts as a reload
// of the page and ends the transactions it holds, such as the one writing a pulled page.
async function shellWarehouses(): Promise<string[]> {
  const rows = await shell.select({ db: 'sqlite:velmar.db', query: 'SELECT name FROM warehouses ORDER BY name' });
  if (!('ok' in rows)) throw new Error(rows.error);
  return (rows.ok as { name: string }[]).map((row) => row.name);
}

function chromiumWrite(sql: string, values: unknown[], operation: ['upsert' | 'delete', string]) {
  return chromium.evaluate(
    async ({ sql, values, operation: [kind, id] }) => {
      const { getDb } = await load('/db/handle.ts');
      const sync = await load('/account/sync/index.ts');
      const db = await getDb();
      await db.execute(sql, values);
      if (kind === 'delete') sync.enqueueDelete('warehouses', id);
      else sync.enqueueUpsert('warehouses', id, (await db.select('SELECT * FROM warehouses WHERE id = ?', [id]))[0]);
    },
    { sql, values, operation },
  );
}

const addWarehouse = (id: string, name: string) =>
  chromiumWrite('INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', [id, businessId, name, T, T], ['upsert', id]);
let pollAttempts = 0;
const removeWarehouse = (id: string) => chromiumWrite('DELETE FROM warehouses WHERE id = ?', [id], ['delete', id]);

beforeAll(async () => {
  [app, sync] = await Promise.all([serveSource(), startFakeSyncServer()]);
  businessId = sync.createAccount({ email: EMAIL, password: 'secret123', businessName: 'Shell shop' }).businessId;

  driver = await ShellDriver.start();
  shell = await driver.newSession();
  await shell.waitFor('return document.readyState === "complete"');
  await shell.setLocalStorage(signedIn());
  await shell.navigate(`${shellOrigin}/`);

  browser = await launchChromium();
  const context = await newDevice(browser);
  await storeBeforeStart(context, signedIn(), 'velmar-auth');
  await exposeModuleLoader(context);
  chromium = await context.newPage();
  await chromium.goto(`${app.url}/`);
  await eventually(async () => {
    const ready = await chromium.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady);
    expect(ready).toBe(true);
  }, 60_000);
  await eventually(async () => expect(sync.connectedChannels()).toBe(2), 60_000);
  await eventually(async () => expect(await shellWarehouses()).toEqual([]), 60_000);
});

afterAll(async () => {
  await stopShell(driver, shell);
  await browser?.close();
  await sync?.close();
  await app?.close();
});

describe('the shell and a browser on one business', () => {
  it('brings a row and its delete to the shell through the announcement', async () => {
    await addWarehouse('w-live', 'Announced store');
    await eventually(async () => expect(await shellWarehouses()).toEqual(['Announced store']));
    await removeWarehouse('w-live');
    await eventually(async () => expect(await shellWarehouses()).toEqual([]));
  });

  it('brings a row to the shell through the 60-second pull while the channel is down', async () => {
    sync.setChannelDown(true);
    await eventually(async () => expect(sync.connectedChannels()).toBe(0));
    const pulls = sync.requests.filter((r) => r.path === '/sync/pull').length;
    // A row of its own on each attempt, so a retry is not refused by the row of the attempt before.
    pollAttempts += 1;
    const name = `Polled store ${pollAttempts}`;
    await addWarehouse(`w-polled-${pollAttempts}`, name);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    expect(await shellWarehouses()).not.toContain(name);
    // One poll period, plus room for a reconnection attempt that started just before the channel went down.
    await eventually(async () => expect(await shellWarehouses()).toContain(name), 110_000);
    expect(sync.requests.filter((r) => r.path === '/sync/pull').length).toBeGreaterThan(pulls);
    sync.setChannelDown(false);
  }, 180_000);
});
