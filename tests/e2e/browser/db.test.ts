// The browser back-end in Chromium, built with the production Vite configuration.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { fileURLToPath } from 'node:url';
import { launchChromium, newDevice } from '../support/browser';
import { serveProbeBuild } from '../support/probeBuild';

let url: string;
let closeServer: () => Promise<void>;
let browser: Browser;

beforeAll(async () => {
  ({ url, close: closeServer } = await serveProbeBuild(fileURLToPath(new URL('./fixtures/dbProbe.ts', import.meta.url))));
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
  await closeServer?.();
});

async function openPage(page: Page): Promise<void> {
  await page.goto(url);
  await page.waitForFunction(() => window.velmarGetDb !== undefined);
}

// A new device with one page that has the database ready.
async function openDevicePage(): Promise<{ context: BrowserContext; page: Page }> {
  const context = await newDevice(browser);
  const page = await context.newPage();
  await openPage(page);
  return { context, page };
}

const run = (page: Page, steps: string[]) =>
  page.evaluate(async (statements) => {
    const db = await window.velmarGetDb!();
    const rows: unknown[] = [];
    for (const sql of statements) {
      if (sql.startsWith('SELECT')) rows.push(...(await db.select(sql)));
      else await db.execute(sql);
    }
    return { persistent: db.persistent, rows };
  }, steps);

describe('browser database', () => {
  it('keeps its data in the origin-private file system across a reload', async () => {
    const context = await newDevice(browser);
    const page = await context.newPage();
    const wasmRequests: number[] = [];
    page.on('response', (response) => {
      if (response.url().endsWith('.wasm')) wasmRequests.push(response.status());
    });
    await openPage(page);
    const first = await run(page, [
      'CREATE TABLE IF NOT EXISTS note (id INTEGER PRIMARY KEY, text TEXT NOT NULL)',
      "INSERT INTO note (text) VALUES ('survives a reload')",
    ]);
    expect(first.persistent).toBe(true);
    expect(wasmRequests).toEqual([200]);

    await page.reload();
    await openPage(page);
    const second = await run(page, ['SELECT text FROM note', 'SELECT * FROM pragma_foreign_keys']);
    expect(second).toEqual({ persistent: true, rows: [{ text: 'survives a reload' }, { foreign_keys: 1 }] });
    await context.close();
  });

  it('migrates a fresh database in the origin-private file system, and keeps it migrated across a reload', async () => {
    const context = await newDevice(browser);
    const page = await context.newPage();
    const schema = [
      "SELECT COUNT(*) AS tables FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
      "SELECT COUNT(*) AS indexes FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%'",
      'SELECT COUNT(*) AS units FROM units',
      'SELECT COUNT(*) AS versions, MAX(version) AS latest FROM schema_version',
    ];
    const migrated = { persistent: true, rows: [{ tables: 42 }, { indexes: 54 }, { units: 7 }, { versions: 33, latest: 33 }] };
    await openPage(page);
    await page.evaluate(() => window.velmarRunMigrations!());
    expect(await run(page, schema)).toEqual(migrated);

    await page.reload();
    await openPage(page);
    expect(await run(page, schema)).toEqual(migrated);
    await page.evaluate(() => window.velmarRunMigrations!());
    expect(await run(page, schema)).toEqual(migrated);
    await context.close();
  });

  it('opens nothing in a second tab while the first holds the file: no database in memory takes its writes', async () => {
    const context = await newDevice(browser);
    const first = await context.newPage();
    await openPage(first);
    expect((await run(first, ['SELECT 1 AS one'])).persistent).toBe(true);

    const second = await context.newPage();
    await openPage(second);
    const answered = await second.evaluate(() =>
      Promise.race([window.velmarGetDb!().then(() => 'opened'), new Promise((resolve) => setTimeout(() => resolve('waiting'), 5_000))]),
    );
    expect(answered).toBe('waiting');
    expect((await run(first, ['SELECT 1 AS one'])).rows).toEqual([{ one: 1 }]);
    await context.close();
  });

  it('gives the database to the last tab that asked while the holder still ends its write', async () => {
    const context = await newDevice(browser);
    const [holder, early, late] = [await context.newPage(), await context.newPage(), await context.newPage()];
    await openPage(holder);
    await run(holder, ['CREATE TABLE IF NOT EXISTS asked (tab TEXT)']);
    const placeOf = (page: Page) => page.evaluate(() => window.velmarDatabaseTab!.getState().place);
    for (const page of [early, late]) {
      await openPage(page);
      await page.evaluate(() => void window.velmarGetDb!());
      await expect.poll(() => placeOf(page), { timeout: 10_000 }).toBe('inAnotherTab');
    }
    const write = holder.evaluate(async () => {
      const db = await window.velmarGetDb!();
      await db.transaction(async (tx) => {
        await tx.execute("INSERT INTO asked VALUES ('holder')");
        await new Promise((resolve) => setTimeout(resolve, 2_000));
      });
    });
    await holder.waitForTimeout(200);
    await early.evaluate(() => window.velmarDatabaseTab!.getState().moveHere!());
    await expect.poll(() => placeOf(early)).toBe('takingOver');
    await late.evaluate(() => window.velmarDatabaseTab!.getState().moveHere!());
    await write;
    await expect.poll(() => placeOf(late), { timeout: 15_000 }).toBe('here');
    expect(await placeOf(early)).toBe('inAnotherTab');
    expect(await placeOf(holder)).toBe('movedAway');
    expect((await run(late, ["INSERT INTO asked VALUES ('late')", 'SELECT tab FROM asked'])).rows).toEqual([{ tab: 'holder' }, { tab: 'late' }]);
    await context.close();
  });

  it('runs a batch of 1,200 statements in the each mode past failures in its first and last parts', async () => {
    const { context, page } = await openDevicePage();
    const outcome = await page.evaluate(async () => {
      const db = await window.velmarGetDb!();
      await db.execute('CREATE TABLE each_item (id INTEGER PRIMARY KEY, name TEXT NOT NULL)');
      const failing = new Set([250, 499, 1100]);
      const statements = Array.from({ length: 1200 }, (_, i) => ({
        sql: 'INSERT INTO each_item (id, name) VALUES (?, ?)',
        values: [i, failing.has(i) ? null : `n${i}`],
      }));
      const errors = await db.transaction((tx) => tx.batchEach(statements));
      const [{ count }] = await db.select<{ count: number }>('SELECT COUNT(*) AS count FROM each_item');
      const [{ last }] = await db.select<{ last: number }>('SELECT MAX(id) AS last FROM each_item');
      return { failed: errors.flatMap((error, index) => (error ? [[index, error.message]] : [])), count, last };
    });
    expect(outcome).toEqual({
      failed: [250, 499, 1100].map((index) => [index, 'NOT NULL constraint failed: each_item.name']),
      count: 1197,
      last: 1199,
    });
    await context.close();
  });

  it('answers a large select in parts: a read issued meanwhile goes first, a write waits, the rows are one read', async () => {
    const { context, page } = await openDevicePage();
    const outcome = await page.evaluate(async () => {
      const db = await window.velmarGetDb!();
      const size = 30_000;
      await db.execute('CREATE TABLE big_item (id INTEGER PRIMARY KEY, name TEXT NOT NULL, price REAL)');
      await db.execute(
        `WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ${size}) INSERT INTO big_item SELECT i, 'item ' || (i * 7919 % ${size}), i / 4.0 FROM n`,
      );
      const order: string[] = [];
      const noted = <T>(name: string, work: Promise<T>) => work.then((value) => (order.push(name), value));
      const whole = noted('whole', db.select<{ id: number; name: string; price: number }>('SELECT * FROM big_item ORDER BY name, id'));
      const count = noted('count', db.select('SELECT COUNT(*) AS n FROM big_item'));
      const write = noted('write', db.batch([{ sql: "UPDATE big_item SET name = 'changed' WHERE id = 5" }, { sql: "INSERT INTO big_item VALUES (?, 'new', 1)", values: [size + 1] }]));
      const after = noted('after', db.select<{ n: number }>("SELECT COUNT(*) AS n FROM big_item WHERE name IN ('changed', 'new')"));
      const [rows, [counted], , [seen]] = await Promise.all([whole, count, write, after]);
      const expected = Array.from({ length: size }, (_, index) => ({ id: index + 1, name: `item ${((index + 1) * 7919) % size}`, price: (index + 1) / 4 }))
        .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : a.id - b.id));
      const failing = await db.select(`SELECT id, CASE WHEN id < 20000 THEN name ELSE json('x') END FROM big_item ORDER BY id`).then(
        () => 'answered',
        (error: Error) => error.message,
      );
      return { order, same: JSON.stringify(rows) === JSON.stringify(expected), counted, seen: seen.n, failing };
    });
    expect(outcome).toEqual({ order: ['count', 'whole', 'write', 'after'], same: true, counted: { n: 30_000 }, seen: 2, failing: 'malformed JSON' });
    await context.close();
  });
});
