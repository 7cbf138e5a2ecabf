// Two devices (independent Chromium contexts) signed in to one business on the fake sync server: a row written on
// one reaches the other through the real-time announcement, and through the 60-second pull while the channel is
// down; a delete travels too.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { launchChromium, newDevice, storeBeforeStart } from '../support/browser';
import { eventually } from '../support/eventually';
import { signedInEntries } from '../support/signedInDevice';
import { exposeModuleLoader, sourceUrl } from '../support/sourceServer';
import { localBusiness } from '../support/storedBusiness';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';

// The page's module loader, installed by the init script below.
declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

let sync: FakeSyncServer;
let browser: Browser;
const contexts: BrowserContext[] = [];
const EMAIL = 'two-devices@example.test';
const T = '2026-01-01T00:00:00.000Z';
let businessId: string;

beforeAll(async () => {
  sync = await startFakeSyncServer();
  businessId = sync.createAccount({ email: EMAIL, password: 'secret123', businessName: 'Two devices' }).businessId;
  browser = await launchChromium();
});
afterAll(async () => {
  for (const context of contexts) await context.close();
  await browser?.close();
  await sync?.close();
});

// A device that signed in earlier: its stored session and business, the fake server as its server.
async function openDevice(): Promise<Page> {
  const session = sync.signIn(EMAIL);
  const context = await newDevice(browser);
  contexts.push(context);
  await storeBeforeStart(context, signedInEntries(sync.url, session, localBusiness(businessId, 'Two devices')), 'velmar-auth');
  await exposeModuleLoader(context);
  const page = await context.newPage();
  await page.clock.install();
  await page.goto(`${sourceUrl()}/`);
  await eventually(async () => expect(await channelState(page)).toEqual({ dbReady: true, connected: true }), 60_000);
  return page;
}

function channelState(page: Page): Promise<{ dbReady: boolean; connected: boolean }> {
  return page.evaluate(async () => {
    const { useSyncStore } = await load('/account/sync/index.ts');
    const { useDbReadyStore } = await load('/app/stores/useDbReadyStore.ts');
    return { dbReady: useDbReadyStore.getState().dbReady, connected: useSyncStore.getState().isWebSocketConnected() };
  });
}

// Written as a repository does: the row, then its sync operation.
function writeWarehouse(page: Page, id: string, name: string) {
  return page.evaluate(
    async ({ id, name, businessId, at }) => {
      const { getDb } = await load('/db/handle.ts');
      const { enqueueUpsert } = await load('/account/sync/index.ts');
      const db = await getDb();
      await db.execute('INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', [id, businessId, name, at, at]);
      const [row] = await db.select('SELECT * FROM warehouses WHERE id = ?', [id]);
      enqueueUpsert('warehouses', id, row);
    },
    { id, name, businessId, at: T },
  );
}

function deleteWarehouse(page: Page, id: string) {
  return page.evaluate(async (id) => {
    const { getDb } = await load('/db/handle.ts');
    const { enqueueDelete } = await load('/account/sync/index.ts');
    await (await getDb()).execute('DELETE FROM warehouses WHERE id = ?', [id]);
    enqueueDelete('warehouses', id);
  }, id);
}

function warehouseNames(page: Page): Promise<string[]> {
  return page.evaluate(async () => {
    const { getDb } = await load('/db/handle.ts');
    const rows: { name: string }[] = await (await getDb()).select('SELECT name FROM warehouses ORDER BY name');
    return rows.map((row) => row.name);
  });
}

describe('two devices on one business', () => {
  let a: Page;
  let b: Page;

  it('opens both devices with their channel joined', async () => {
    a = await openDevice();
    b = await openDevice();
    await eventually(async () => expect(sync.connectedChannels()).toBe(2));
  });

  it('brings a row written on one to the other through the announcement, and its delete', async () => {
    await writeWarehouse(a, 'w-live', 'Announced store');
    await eventually(async () => expect(await warehouseNames(b)).toEqual(['Announced store']));
    await deleteWarehouse(a, 'w-live');
    await eventually(async () => expect(await warehouseNames(b)).toEqual([]));
  });

  it('brings a row through the 60-second pull while the channel is down', async () => {
    sync.setChannelDown(true);
    for (const page of [a, b]) {
      await eventually(async () => expect(await channelState(page)).toEqual({ dbReady: true, connected: false }));
    }
    await writeWarehouse(a, 'w-polled', 'Polled store');
    await eventually(async () => expect(sync.requestsTo('/sync/push').filter((r) => r.status === 200).length).toBeGreaterThan(0));
    await eventually(async () => {
      const pushes = sync.requestsTo('/sync/push').filter((r) => r.status === 200);
      const last = pushes.at(-1)?.body as { operations: { entityId: string }[] };
      expect(last.operations.map((op) => op.entityId)).toContain('w-polled');
    });
    // Nothing announced it: B only has it after its poll.
    await new Promise((resolve) => setTimeout(resolve, 500));
    expect(await warehouseNames(b)).toEqual([]);
    const pullsBefore = sync.requestsTo('/sync/pull').length;
    await b.clock.fastForward(60_000);
    await eventually(async () => expect(sync.requestsTo('/sync/pull').length).toBeGreaterThan(pullsBefore));
    await eventually(async () => expect(await warehouseNames(b)).toEqual(['Polled store']));

    await deleteWarehouse(a, 'w-polled');
    // The delete itself acknowledged (other pushes may come meanwhile, so their count proves nothing).
    await eventually(async () => {
      const deletes = sync
        .requestsTo('/sync/push')
        .filter((r) => r.status === 200)
        .flatMap((r) => (r.body as { operations: { entityId: string; operation: string }[] }).operations)
        .filter((op) => op.entityId === 'w-polled' && op.operation === 'delete');
      expect(deletes.length).toBeGreaterThan(0);
    });
    await b.clock.fastForward(60_000);
    await eventually(async () => expect(await warehouseNames(b)).toEqual([]));
    sync.setChannelDown(false);
  });
});
