// A signed-in shell without its network: after the offline event, with its server out of reach, a product saved
// in its form and a sale at the till complete at once and reach the server once it answers again; a shell
// started while its server is out of reach sends what it saved within 10 s of the server coming up.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';
import { artifactDir } from '../support/browser';
import { eventually } from '../support/eventually';
import { POS_PRODUCTS } from '../support/posSeed';
import { ShellDriver, shellOrigin, stopShell, type ShellSession } from '../support/shellDriver';
import { CLICK, PRESS_ESCAPE, shown } from '../support/shellPage';
import { addProduct, openTill, sellByCard, TILL_TABS } from '../support/shellSteps';
import { serverRows, stockedTill, type StockedTill } from '../support/stockedTill';

const [milk, bread] = POS_PRODUCTS;
const DB = 'sqlite:velmar.db';
let sync: FakeSyncServer;
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;
let accountNo = 0;

beforeAll(async () => {
  sync = await startFakeSyncServer();
});
afterAll(async () => {
  await sync?.close();
});
afterEach(async (test) => {
  if (test.task.result?.state === 'fail' && shell) {
    writeFileSync(join(artifactDir(), 'shell-offline-failed.png'), Buffer.from(await shell.screenshot(), 'base64'));
    for (const query of ['SELECT id, status, opened_at FROM pos_sessions', 'SELECT seq, entity, entity_id, operation FROM sync_outbox', 'SELECT * FROM sync_unconfirmed'])
      console.log(query, JSON.stringify(await shell.select({ db: DB, query })));
    console.log(await shell.execute('return location.href + " | " + document.body.innerText.replace(/\\s+/g, " ").slice(0, 400)'));
  }
  await stopShell(driver, shell);
  shell = driver = undefined;
  await sync.comeUp();
});

// A shell whose page starts signed in to the till's business.
async function startSignedIn(till: StockedTill): Promise<ShellSession> {
  driver = await ShellDriver.start();
  const session = (shell = await driver.newSession());
  await session.waitFor('return document.readyState === "complete"');
  await session.setLocalStorage(till.signedIn());
  await session.navigate(`${shellOrigin}/`);
  await session.waitFor(shown('[data-testid="nav-products"]'), 60_000);
  await session.waitForDatabase(DB);
  return session;
}

async function localCount(session: ShellSession, table: string): Promise<number> {
  const outcome = await session.select({ db: DB, query: `SELECT COUNT(*) AS n FROM ${table}` });
  if (!('ok' in outcome)) throw new Error(outcome.error);
  return (outcome.ok as { n: number }[])[0].n;
}

async function openProducts(session: ShellSession): Promise<void> {
  await session.execute(CLICK, ['[data-testid="nav-products"]']);
  // The dashboard has an add button of its own.
  await session.waitFor(shown('[data-testid="products-search"]'), 60_000);
  await session.waitFor(`return [...document.querySelectorAll('button')].some((b) => b.textContent.trim() === 'Добавить товар' && !b.disabled)`, 60_000);
}

const serverNames = (till: StockedTill) => serverRows(sync, till.business.id, 'products').map((row) => row.name);
const serverReceipts = (till: StockedTill) => serverRows(sync, till.business.id, 'pos_receipts').map((row) => row.receipt_number);

// What waits longest for the page on a loaded machine.
const AT_ONCE_MS = 10_000;

describe('a signed-in shell without its network', () => {
  it('saves a product and sells at once after the offline event, and sends both once the server answers', { timeout: 110_000 }, async () => {
    const till = stockedTill(sync, `shell-offline-${++accountNo}@example.test`);
    const session = await startSignedIn(till);
    await eventually(async () => expect(await localCount(session, 'products')).toBe(POS_PRODUCTS.length), 30_000);
    await openTill(session);

    await sync.goDown();
    await session.execute(`window.dispatchEvent(new Event('offline'))`);
    const started = Date.now();
    await openProducts(session);
    await addProduct(session, 'Сметана 20%', '140');
    await session.execute(CLICK, ['[data-testid="nav-pos"]']);
    await session.waitFor(shown(TILL_TABS), AT_ONCE_MS);
    const number = await sellByCard(session, [milk.barcode, bread.barcode]);
    expect(Date.now() - started).toBeLessThan(AT_ONCE_MS * 2);
    await session.execute(PRESS_ESCAPE);
    expect(serverNames(till)).not.toContain('Сметана 20%');

    await sync.comeUp();
    await session.execute(`window.dispatchEvent(new Event('online'))`);
    await eventually(async () => {
      expect(serverNames(till)).toContain('Сметана 20%');
      expect(serverReceipts(till)).toContain(number);
    }, 30_000);
  });

  it('syncs within 10 s of a server that was out of reach at its start coming up', { timeout: 100_000 }, async () => {
    const till = stockedTill(sync, `shell-offline-${++accountNo}@example.test`);
    await sync.goDown();
    const session = await startSignedIn(till);
    await openProducts(session);
    await addProduct(session, 'Ряженка 4%', '110');
    // At least one of the session's retries has gone unanswered.
    await new Promise((resolve) => setTimeout(resolve, 6000));

    await sync.comeUp();
    const up = Date.now();
    await eventually(async () => expect(serverNames(till)).toContain('Ряженка 4%'), 10_000);
    console.log(`pushed ${Date.now() - up} ms after the server came up`);
    await eventually(async () => expect(await localCount(session, 'products')).toBe(POS_PRODUCTS.length + 1), 10_000);
  });
});
