// Saved means saved, signed in, in Chromium: the browser is killed with SIGKILL at a random moment up to a second
// after a product's form closed or a sale's receipt showed, while the sync server is out of reach; started again
// over the same profile with the server up, the saved row is on the device, reaches the server, and is still on
// the device once they agree.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';
import { artifactDir, scratchDir, storeBeforeStart } from '../support/browser';
import { addProduct, openTill, sellByCard } from '../support/chromiumSteps';
import { eventually } from '../support/eventually';
import { startKillableChromium, type KillableChromium } from '../support/killableChromium';
import { POS_PRODUCTS } from '../support/posSeed';
import { exposeModuleLoader, sourceUrl } from '../support/sourceServer';
import { expectSaleOnServer, onDeviceThenServer, saleOnDevice, serverRows, stockedTill, type StockedTill } from '../support/stockedTill';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const ROUNDS = 2;
const [milk, bread] = POS_PRODUCTS;
let sync: FakeSyncServer;
let running: KillableChromium | undefined;
let page: Page | undefined;
let accountNo = 0;

beforeAll(async () => {
  sync = await startFakeSyncServer();
});
afterAll(async () => {
  await running?.kill();
  await sync?.close();
});
afterEach(async (test) => {
  if (test.task.result?.state === 'fail') {
    await page?.screenshot({ path: `${artifactDir()}/chromium-save-kill-failed.png` }).catch(() => {});
    if (page) console.log('outbox', JSON.stringify(await localRows(page, 'SELECT seq, entity, entity_id, operation FROM sync_outbox').catch(String)));
    console.log(sync.requests.slice(-40).map((r) => `${r.method} ${r.path} ${r.status}`).join('\n'));
  }
  await running?.kill();
  running = page = undefined;
  await sync.comeUp();
});

// Chromium over the profile, its page open on the application with the database ready.
async function start(profile: string, till: StockedTill): Promise<Page> {
  running = await startKillableChromium(profile);
  await storeBeforeStart(running.context, till.signedIn(), 'velmar-auth');
  await exposeModuleLoader(running.context);
  page = running.context.pages()[0] ?? (await running.context.newPage());
  await page.goto(`${sourceUrl()}/`);
  await page.getByTestId('nav-products').waitFor({ timeout: 60_000 });
  const opened = page;
  await eventually(async () => expect(await opened.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady)).toBe(true), 60_000);
  return opened;
}

function localRows(on: Page, sql: string): Promise<Record<string, unknown>[]> {
  return on.evaluate(async (sql) => (await (await load('/db/handle.ts')).getDb()).select(sql), sql);
}

async function openProducts(on: Page): Promise<void> {
  await on.getByTestId('nav-products').click();
  // The dashboard has a button of that name too.
  await on.getByTestId('products-search').waitFor({ timeout: 60_000 });
  await on.getByRole('button', { name: 'Добавить товар' }).first().and(on.locator(':enabled')).waitFor({ timeout: 60_000 });
}

// Each round saves with the server down, kills Chromium soon after and starts it again with the server up;
// `check` then finds the round's row on the device and on the server.
async function killAfterSaves(
  prepare: (on: Page) => Promise<void>,
  save: (on: Page, round: number) => Promise<string>,
  check: (on: Page, till: StockedTill, saved: string) => Promise<void>,
): Promise<void> {
  const till = stockedTill(sync, `chromium-kill-${++accountNo}@example.test`);
  const profile = scratchDir('velmar-chromium-kill-');
  let on = await start(profile, till);
  await eventually(async () => expect(await localRows(on, 'SELECT id FROM products')).toHaveLength(POS_PRODUCTS.length), 60_000);
  const delays: number[] = [];
  for (let round = 0; round < ROUNDS; round++) {
    await prepare(on);
    await sync.goDown();
    const saved = await save(on, round);
    const delay = Math.round(Math.random() * 1000);
    delays.push(delay);
    await new Promise((resolve) => setTimeout(resolve, delay));
    await running!.kill();
    await sync.comeUp();
    on = await start(profile, till);
    await check(on, till, saved);
  }
  console.log(`killed ${delays.join(', ')} ms after each save`);
}

describe('a signed-in Chromium killed after a save with its server down', () => {
  it('keeps each product saved in the form and sends it once the server answers', async () => {
    await killAfterSaves(
      openProducts,
      async (on, round) => {
        const name = `Кефир ${round + 1}`;
        await addProduct(on, name, '95');
        return name;
      },
      async (on, till, name) => {
        await onDeviceThenServer(
          (sql) => localRows(on, sql),
          async () => expect(await localRows(on, `SELECT name FROM products WHERE name = '${name}'`)).toHaveLength(1),
          () => expect(serverRows(sync, till.business.id, 'products').map((row) => row.name)).toContain(name),
        );
      },
    );
  });

  it('keeps each sale whose receipt showed, its lines and stock document, and sends them once the server answers', async () => {
    await killAfterSaves(
      openTill,
      (on) => sellByCard(on, [milk.barcode, bread.barcode]),
      async (on, till, number) => {
        await onDeviceThenServer(
          (sql) => localRows(on, sql),
          async () => expect((await localRows(on, saleOnDevice(number)))[0]).toMatchObject({ lines: 2, document: number }),
          () => expectSaleOnServer(sync, till.business.id, number, 2),
        );
      },
    );
  });
});
