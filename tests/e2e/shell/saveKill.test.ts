// Saved means saved, signed in: the shell is killed with SIGKILL at a random moment up to half a second after a
// product's form closed or a sale's receipt showed, while its server is out of reach; started again with the server
// up, the saved row is on the device, reaches the server, and is still on the device once they agree.
import { describe, expect, it } from 'vitest';
import { eventually } from '../support/eventually';
import { POS_PRODUCTS } from '../support/posSeed';
import type { ShellSession } from '../support/shellDriver';
import { killShell, SHELL_DB, shellsOnFakeServer } from '../support/signedInShell';
import { addProduct, openProducts, openTill, sellByCard } from '../support/shellSteps';
import { expectSaleOnServer, onDeviceThenServer, saleOnDevice, serverRows, stockedTill, type StockedTill } from '../support/stockedTill';

const ROUNDS = 3;
const [milk, bread] = POS_PRODUCTS;
const shells = shellsOnFakeServer('shell-save-kill-failed');
let accountNo = 0;
const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// Each round saves with the server down, kills the shell soon after and starts it again with the server up;
// `check` then finds the round's row on the device and on the server.
async function killAfterSaves(
  prepare: (session: ShellSession) => Promise<void>,
  save: (session: ShellSession, round: number) => Promise<string>,
  check: (session: ShellSession, till: StockedTill, saved: string) => Promise<void>,
): Promise<void> {
  const { sync } = shells;
  const till = stockedTill(sync, `shell-kill-${++accountNo}@example.test`);
  let session = await shells.startSignedIn(till.signedIn());
  await eventually(async () => expect(await session.rows(SHELL_DB, 'SELECT id FROM products')).toHaveLength(POS_PRODUCTS.length), 30_000);
  const delays: number[] = [];
  for (let round = 0; round < ROUNDS; round++) {
    await prepare(session);
    await sync.goDown();
    const saved = await save(session, round);
    const delay = Math.round(Math.random() * 500);
    delays.push(delay);
    await sleep(delay);
    await killShell();
    await sync.comeUp();
    session = await shells.restart();
    await check(session, till, saved);
  }
  console.log(`killed ${delays.join(', ')} ms after each save`);
}

describe('a signed-in shell killed after a save with its server down', () => {
  it('keeps each product saved in the form and sends it once the server answers', { timeout: 110_000 }, async () => {
    await killAfterSaves(
      openProducts,
      async (session, round) => {
        const name = `Кефир ${round + 1}`;
        await addProduct(session, name, '95');
        return name;
      },
      async (session, till, name) => {
        await onDeviceThenServer(
          (sql) => session.rows(SHELL_DB, sql),
          async () => expect(await session.rows(SHELL_DB, `SELECT name FROM products WHERE name = '${name}'`)).toHaveLength(1),
          () => expect(serverRows(shells.sync, till.business.id, 'products').map((row) => row.name)).toContain(name),
        );
      },
    );
  });

  it('keeps each sale whose receipt showed, its lines and stock document, and sends them once the server answers', { timeout: 110_000 }, async () => {
    await killAfterSaves(
      openTill,
      (session) => sellByCard(session, [milk.barcode, bread.barcode]),
      async (session, till, number) => {
        await onDeviceThenServer(
          (sql) => session.rows(SHELL_DB, sql),
          async () => expect((await session.rows(SHELL_DB, saleOnDevice(number)))[0]).toMatchObject({ lines: 2, document: number }),
          () => expectSaleOnServer(shells.sync, till.business.id, number, 2),
        );
      },
    );
  });
});
