// The SQL plugin of the real shell, reached through the page's bridge as the desktop database handle reaches it.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { startRenderedShell, stopShell, type ShellDriver, type ShellSession } from '../support/shellDriver';

let driver: ShellDriver;
let shell: ShellSession;
const db = 'sqlite:velmar.db';

beforeAll(async () => {
  ({ driver, shell } = await startRenderedShell());
});

afterAll(() => stopShell(driver, shell));

const sql = (command: 'execute' | 'select', query: string, values: unknown[] = [], transaction?: string) => {
  const args = { db, query, values, ...(transaction ? { transaction } : {}) };
  return command === 'select' ? shell.select(args) : shell.invoke(`plugin:sql|${command}`, args);
};

describe('SQL plugin in the shell', () => {
  it('keeps the page database in the data folder, with the schema the start-up migrated', async () => {
    expect(await shell.invoke('plugin:sql|load', { db })).toEqual({ ok: db });
    const file = join(driver.profile.dataHome, 'com.corvanlab.velmar', 'velmar.db');
    expect(existsSync(file)).toBe(true);
    // The start-up migrates in the background; wait for its last version.
    const deadline = Date.now() + 30_000;
    while (Date.now() < deadline) {
      const version = await sql('select', "SELECT MAX(version) AS v FROM schema_version WHERE EXISTS (SELECT 1 FROM sqlite_master WHERE name = 'schema_version')");
      if ('ok' in version && (version.ok as { v: number | null }[])[0]?.v === 31) break;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const tables = await sql('select', "SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    expect(tables).toEqual({ ok: [{ n: 42 }] });
    const cli = spawnSync('sqlite3', [file, 'SELECT COUNT(*) FROM units']).stdout.toString().trim();
    expect(cli).toBe('7');
  });

  it('answers values in their JSON forms and errors with SQLite’s own message', async () => {
    expect(await sql('select', "SELECT 42 AS i, 1.5 AS r, 'текст' AS t, NULL AS n, x'01ff' AS b, ? AS bound", [2])).toEqual({
      ok: [{ i: 42, r: 1.5, t: 'текст', n: null, b: [1, 255], bound: 2 }],
    });
    expect(await sql('execute', 'ALTER TABLE units ADD COLUMN name TEXT')).toEqual({ error: 'duplicate column name: name' });
    expect(await sql('execute', "ATTACH DATABASE 'other.db' AS other")).toEqual({ error: 'not authorized' });
    const refused = await shell.invoke('plugin:sql|load', { db: 'sqlite:../outside.db' });
    expect(refused).toMatchObject({ error: expect.stringContaining('only a database name inside') });
    expect(await sql('execute', 'PRAGMA query_only = 1')).toEqual({ error: 'not authorized' });
  });

  // An answer that is mostly ASCII travels with its other characters escaped, a mostly Cyrillic one as UTF-8:
  // the page reads the same text either way, invalid UTF-8 repaired.
  it.each([
    ['mostly ASCII', "printf('%.300c', 'x')"],
    ['mostly Cyrillic', "'длинный русский текст без латиницы'"],
  ])('answers non-ASCII text whole in a %s answer', async (_label, filler) => {
    expect(await sql('select', `SELECT 'Ёлка №5' AS t, char(0x1F600) || '🎄' AS e, CAST(x'41ff42' AS TEXT) AS r, ${filler} AS f`)).toEqual({
      ok: [{ t: 'Ёлка №5', e: '😀🎄', r: 'A\uFFFDB', f: expect.any(String) }],
    });
  });

  // A packed answer that went whole is plain text, which the bridge script hands over as it is, without a JSON parse.
  it('hands a whole packed answer over as its text', async () => {
    expect(await shell.invoke('plugin:sql|select', { db, query: 'SELECT 1 AS "№", \'ж\' AS w', values: [], packed: true })).toEqual({
      ok: '["\\u2116","w"]\n2,0,0,5,5,0,4,0\nic1AQ==1AQ==5g==',
    });
  });

  // Past 1 MiB the answer comes in parts the bridge script asks for; the page gets the same rows, in order.
  it.each([
    ['mostly ASCII', "printf('%.60c', 'x')"],
    ['mostly Cyrillic', "'длинный русский текст без латиницы'"],
  ])('answers a large select whole and in order in a %s answer', async (_label, filler) => {
    const query = `WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000)
      SELECT i, 'Ёлка №' || i AS t, char(0x1F600) || '🎄' AS e, CAST(x'41ff42' AS TEXT) AS r, ${filler} AS f FROM n`;
    const summary = await shell.executeAsync<unknown>(
      `const [query, done] = arguments;
       window.__VELMAR__.invoke('plugin:sql|select', { db: 'sqlite:velmar.db', query, values: [] }).then(({ columns, rows }) => {
         const wrong = rows.findIndex(([i, t, e, r, f], at) => i !== at + 1 || t !== 'Ёлка №' + (at + 1) || e !== '😀🎄' || r !== 'A\uFFFDB' || f !== rows[0][4]);
         done({ columns, count: rows.length, wrong, bytes: JSON.stringify(rows).length });
       }, (error) => done({ error: String(error) }));`,
      [query],
    );
    expect(summary).toEqual({ columns: ['i', 't', 'e', 'r', 'f'], count: 30000, wrong: -1, bytes: expect.any(Number) });
    expect((summary as { bytes: number }).bytes).toBeGreaterThan(2 << 20);
  });

  // The first parts go while the statement runs: a failure in a later row still rejects the whole select, and the
  // bridge answers the next one whole.
  it.each([[12000], [29999]])('rejects a large select whose row %i fails after its first parts went', async (failing) => {
    const query = `WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000)
      SELECT i, printf('%.200c', 'x') AS f, CASE WHEN i = ? THEN abs(i - 9223372036854775807 - ? - 1) END AS v FROM n`;
    const run = (values: unknown[]) =>
      shell.executeAsync<unknown>(
        `const [query, values, done] = arguments;
         window.__VELMAR__.invoke('plugin:sql|select', { db: 'sqlite:velmar.db', query, values })
           .then(({ rows }) => done({ count: rows.length }), (error) => done({ error: String(error) }));`,
        [query, values],
      );
    expect(await run([failing, failing])).toEqual({ error: 'integer overflow' });
    expect(await run([0, 0])).toEqual({ count: 30000 });
  });

  it('refuses a part of an answer it never gave', async () => {
    expect(await shell.invoke('__velmar_answer_part', { id: '0123456789abcdef0123456789abcdef' })).toEqual({ error: 'no such answer part' });
    expect(await shell.invoke('__velmar_answer_part', {})).toEqual({ error: 'no such answer part' });
  });

  it('keeps a transaction on its held connection until the page releases it', async () => {
    await sql('execute', 'CREATE TABLE IF NOT EXISTS e2e_note (text TEXT NOT NULL)');
    expect(await sql('execute', 'BEGIN IMMEDIATE', [], 'e2e')).toEqual({ ok: [0, expect.any(Number)] });
    expect(await sql('execute', 'INSERT INTO e2e_note VALUES (?)', ['held'], 'e2e')).toEqual({ ok: [1, expect.any(Number)] });
    expect(await sql('select', 'SELECT text FROM e2e_note')).toEqual({ ok: [] });
    expect(await sql('select', 'SELECT text FROM e2e_note', [], 'e2e')).toEqual({ ok: [{ text: 'held' }] });
    expect(await sql('execute', 'COMMIT', [], 'e2e')).toMatchObject({ ok: expect.any(Array) });
    expect(await shell.invoke('plugin:sql|close', { db, transaction: 'e2e' })).toEqual({ ok: true });
    expect(await sql('select', 'SELECT text FROM e2e_note')).toEqual({ ok: [{ text: 'held' }] });
    expect(await sql('select', 'SELECT 1', [], 'e2e')).toEqual({ error: 'the transaction e2e has already ended' });
  });

  it('runs a batch in one call and stops it at the failing statement', async () => {
    const batch = (statements: [string, unknown[]][]) => shell.invoke('plugin:sql|execute', { db, batch: statements });
    expect(await batch([['INSERT INTO e2e_note VALUES (?)', ['one']], ['INSERT INTO e2e_note VALUES (?)', ['two']]])).toEqual({
      ok: [[1, expect.any(Number)], [1, expect.any(Number)]],
    });
    expect(await batch([['INSERT INTO e2e_note VALUES (?)', ['three']], ['INSERT INTO e2e_note VALUES (?)', [null]]])).toEqual({
      error: 'statement 2 of 2 in the batch failed: NOT NULL constraint failed: e2e_note.text',
    });
    expect(await sql('select', 'SELECT text FROM e2e_note ORDER BY rowid')).toEqual({
      ok: [{ text: 'held' }, { text: 'one' }, { text: 'two' }, { text: 'three' }],
    });
  });

  it('runs a batch in the each mode past its failing statements and answers their positions', async () => {
    const entries = [['INSERT INTO e2e_note VALUES (?)', [null]], [0, ['four']], [0, [null]], [0, ['five']]];
    expect(await shell.invoke('plugin:sql|execute', { db, batch: entries, each: true })).toEqual({
      ok: [
        [0, 'NOT NULL constraint failed: e2e_note.text'],
        [2, 'NOT NULL constraint failed: e2e_note.text'],
      ],
    });
    expect(await sql('select', "SELECT text FROM e2e_note WHERE text IN ('four', 'five') ORDER BY rowid")).toEqual({
      ok: [{ text: 'four' }, { text: 'five' }],
    });
  });
});
