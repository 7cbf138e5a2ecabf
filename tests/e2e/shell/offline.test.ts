// A signed-in shell without its network: after the offline event, with its server out of reach, a product saved
// in its form and a sale at the till complete at once and reach the server once it answers again; a shell
// started while its server is out of reach sends what it saved within 10 s of the server coming up.
import { describe, expect, it } from 'vitest';
import { eventually } from '../support/eventually';
import { POS_PRODUCTS } from '../support/posSeed';
import type { ShellSession } from '../support/shellDriver';
import { CLICK, PRESS_ESCAPE, shown } from '../support/shellPage';
import { SHELL_DB, shellsOnFakeServer } from '../support/signedInShell';
import { addProduct, openProducts, openTill, sellByCard, TILL_TABS } from '../support/shellSteps';
import { serverRows, stockedTill, type StockedTill } from '../support/stockedTill';

const [milk, bread] = POS_PRODUCTS;
const shells = shellsOnFakeServer('shell-offline-failed');
let accountNo = 0;

const startSignedIn = (till: StockedTill) => shells.startSignedIn(till.signedIn());
const localCount = async (session: ShellSession, table: string) => (await session.rows<{ n: number }>(SHELL_DB, `SELECT COUNT(*) AS n FROM ${table}`))[0].n;
const serverNames = (till: StockedTill) => serverRows(shells.sync, till.business.id, 'products').map((row) => row.name);
const serverReceipts = (till: StockedTill) => serverRows(shells.sync, till.business.id, 'pos_receipts').map((row) => row.receipt_number);

// What waits longest for the page on a loaded machine.
const AT_ONCE_MS = 10_000;

describe('a signed-in shell without its network', () => {
  it('saves a product and sells at once after the offline event, and sends both once the server answers', { timeout: 110_000 }, async () => {
    const till = stockedTill(shells.sync, `shell-offline-${++accountNo}@example.test`);
    const session = await startSignedIn(till);
    await eventually(async () => expect(await localCount(session, 'products')).toBe(POS_PRODUCTS.length), 30_000);
    await openTill(session);

    await shells.sync.goDown();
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

    await shells.sync.comeUp();
    await session.execute(`window.dispatchEvent(new Event('online'))`);
    await eventually(async () => {
      expect(serverNames(till)).toContain('Сметана 20%');
      expect(serverReceipts(till)).toContain(number);
    }, 30_000);
  });

  it('syncs within 10 s of a server that was out of reach at its start coming up', { timeout: 100_000 }, async () => {
    const till = stockedTill(shells.sync, `shell-offline-${++accountNo}@example.test`);
    await shells.sync.goDown();
    const session = await startSignedIn(till);
    await openProducts(session);
    await addProduct(session, 'Ряженка 4%', '110');
    // At least one of the session's retries has gone unanswered.
    await new Promise((resolve) => setTimeout(resolve, 6000));

    await shells.sync.comeUp();
    const up = Date.now();
    await eventually(async () => expect(serverNames(till)).toContain('Ряженка 4%'), 10_000);
    console.log(`pushed ${Date.now() - up} ms after the server came up`);
    await eventually(async () => expect(await localCount(session, 'products')).toBe(POS_PRODUCTS.length + 1), 10_000);
  });
});
