// The shell asks the web process to collect the page's garbage once after a large answer, never for small ones;
// the extension lets WebKit's allocator keep freed pages.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { pageRendered, ShellDriver, stopShell, type ShellSession } from '../support/shellDriver';

let driver: ShellDriver;
let shell: ShellSession;
const db = 'sqlite:velmar.db';
// Past the collection's wait after an answer (3 s), with room for a slow machine.
const pastTheWait = 5000;

const collections = () => driver.output().match(/the web process collected the page's garbage in [\d.]+ ms/g)?.length ?? 0;
const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function smallSelects(): Promise<void> {
  for (let at = 0; at < 20; at += 1) expect(await shell.select({ db, query: 'SELECT ? AS n', values: [at] })).toEqual({ ok: [{ n: at }] });
}

beforeAll(async () => {
  driver = await ShellDriver.start(undefined, { G_MESSAGES_DEBUG: 'velmar' });
  shell = await driver.newSession();
  await shell.waitFor(pageRendered);
  await shell.waitForDatabase(db);
});

afterAll(() => stopShell(driver, shell));

describe('page memory in the shell', () => {
  it('loads the web-process extension and collects once after a large answer', { timeout: 90_000 }, async () => {
    expect(driver.output()).not.toMatch(/libvelmar-web-extension\.so not found/);
    expect(driver.output()).toMatch(/the web process keeps freed pages for 10 s/);
    await smallSelects();
    await sleep(pastTheWait);
    expect(collections()).toBe(0);

    const large = `WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
      SELECT i, printf('%.200c', 'x') AS f FROM n`;
    for (let run = 0; run < 2; run += 1) {
      const rows = await shell.executeAsync<number>(
        `const [db, query, done] = arguments;
         window.__VELMAR__.invoke('plugin:sql|select', { db, query, values: [] }).then(({ rows }) => done(rows.length), (error) => done(String(error)));`,
        [db, large],
      );
      expect(rows).toBe(20000);
    }
    const deadline = Date.now() + 30_000;
    while (collections() === 0 && Date.now() < deadline) await sleep(100);
    expect(collections()).toBe(1);

    await smallSelects();
    await sleep(pastTheWait);
    expect(collections()).toBe(1);
  });
});
