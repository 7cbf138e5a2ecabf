import { afterEach, describe, expect, it, vi } from 'vitest';
import type { NativeBridge } from '@/app/native/bridge';

// getDb keeps its handle for the module's life, so each test loads a fresh copy of the module.
async function freshGetDb() {
  vi.resetModules();
  return (await import('./handle')).getDb;
}

function installBridge(invoke: NativeBridge['invoke']): ReturnType<typeof vi.fn> {
  const spy = vi.fn(invoke);
  window.__VELMAR__ = { invoke: spy, listen: vi.fn(), unlisten: vi.fn() };
  return spy;
}

afterEach(() => {
  delete window.__VELMAR__;
  vi.restoreAllMocks();
});

describe('getDb in the shell', () => {
  it('opens once for simultaneous first callers and hands all of them the same handle', async () => {
    const getDb = await freshGetDb();
    const invoke = installBridge(async (command) => {
      await new Promise((resolve) => setTimeout(resolve, 10));
      return command === 'plugin:sql|load' ? 'sqlite:velmar.db' : [];
    });
    const handles = await Promise.all(Array.from({ length: 10 }, () => getDb()));
    expect(new Set(handles).size).toBe(1);
    expect(invoke).toHaveBeenCalledTimes(1);
    expect(invoke).toHaveBeenCalledWith('plugin:sql|load', { db: 'sqlite:velmar.db' });
    expect(handles[0].persistent).toBe(true);
  });

  it('keeps a failed opening: later callers get the same rejection without a new attempt', async () => {
    const getDb = await freshGetDb();
    const invoke = installBridge(() => Promise.reject('unable to open database file'));
    await expect(getDb()).rejects.toThrow('unable to open database file');
    await expect(getDb()).rejects.toThrow('unable to open database file');
    expect(invoke).toHaveBeenCalledTimes(1);
  });

  it('sends statements to the plugin with empty values when none are given and maps its answers', async () => {
    const getDb = await freshGetDb();
    const invoke = installBridge(async (command) => {
      if (command === 'plugin:sql|load') return 'sqlite:velmar.db';
      if (command === 'plugin:sql|execute') return [3, 12];
      return { columns: ['cnt'], rows: [['i', '', '', '1AQ==', '1', '', '', '']] };
    });
    const db = await getDb();
    expect(await db.execute('DELETE FROM item')).toEqual({ rowsAffected: 3, lastInsertId: 12 });
    expect(await db.select('SELECT COUNT(*) AS cnt FROM item', [undefined])).toEqual([{ cnt: 1 }]);
    expect(invoke).toHaveBeenCalledWith('plugin:sql|execute', { db: 'sqlite:velmar.db', query: 'DELETE FROM item', values: [] });
    expect(invoke).toHaveBeenCalledWith('plugin:sql|select', {
      db: 'sqlite:velmar.db',
      query: 'SELECT COUNT(*) AS cnt FROM item',
      values: [null],
      packed: true,
    });
  });

  it('keeps a transaction on one held connection and hands it back afterwards', async () => {
    const getDb = await freshGetDb();
    const invoke = installBridge(async (command) => (command === 'plugin:sql|load' ? 'sqlite:velmar.db' : [0, 0]));
    const db = await getDb();
    await db.transaction((tx) => tx.execute('DELETE FROM item'), { foreignKeys: false });
    const calls = invoke.mock.calls.slice(1) as [string, Record<string, unknown>][];
    const transaction = calls[0][1].transaction;
    expect(typeof transaction).toBe('string');
    expect(calls.map(([command, args]) => [command, args.query ?? null, args.transaction])).toEqual([
      ['plugin:sql|execute', 'PRAGMA foreign_keys = OFF', transaction],
      ['plugin:sql|execute', 'BEGIN IMMEDIATE', transaction],
      ['plugin:sql|execute', 'DELETE FROM item', transaction],
      ['plugin:sql|execute', 'COMMIT', transaction],
      ['plugin:sql|execute', 'PRAGMA foreign_keys = ON', transaction],
      ['plugin:sql|close', null, transaction],
    ]);
  });

  it('sends a batch as one call on the transaction and reads its failure as a BatchError', async () => {
    const getDb = await freshGetDb();
    const invoke = installBridge(async (command, args) => {
      if (command === 'plugin:sql|load') return 'sqlite:velmar.db';
      if (args?.batch && (args.batch as unknown[]).length === 3) {
        throw 'statement 2 of 3 in the batch failed: UNIQUE constraint failed: item.id';
      }
      return args?.batch ? [[1, 7], [0, 7]] : [0, 0];
    });
    const db = await getDb();
    const results = await db.transaction((tx) =>
      tx.batch([{ sql: 'INSERT INTO item VALUES (?)', values: [7] }, { sql: 'DELETE FROM item WHERE id = ?', values: [undefined] }]),
    );
    expect(results).toEqual([{ rowsAffected: 1, lastInsertId: 7 }, { rowsAffected: 0, lastInsertId: 7 }]);
    const batchCall = invoke.mock.calls.find(([, args]) => args?.batch) as [string, Record<string, unknown>];
    expect(batchCall[0]).toBe('plugin:sql|execute');
    expect(batchCall[1]).toEqual({
      db: 'sqlite:velmar.db',
      batch: [['INSERT INTO item VALUES (?)', [7]], ['DELETE FROM item WHERE id = ?', [null]]],
      transaction: expect.any(String),
    });
    const failed = await db.batch([{ sql: 'a' }, { sql: 'b' }, { sql: 'c' }]).catch((error: unknown) => error);
    // A fresh copy of the modules per test: the class is checked by its name.
    expect(failed).toMatchObject({ name: 'BatchError', index: 1, count: 3, sqliteMessage: 'UNIQUE constraint failed: item.id' });
    const calls = invoke.mock.calls.length;
    expect(await db.batch([])).toEqual([]);
    expect(invoke.mock.calls.length).toBe(calls);
  });
});

describe('a large batch in the shell', () => {
  // The plugin as far as parts go: a value 'bad' fails its statement, a part that continues a failed one is refused;
  // a part in the each mode answers its failing statements' positions and runs to its end.
  function partsBridge() {
    const parts: { transaction?: unknown; continues?: unknown; each?: unknown; size: number }[] = [];
    let inFlight = 0;
    let mostInFlight = 0;
    let stopped = false;
    const invoke = installBridge(async (command, args = {}) => {
      if (command === 'plugin:sql|load') return 'sqlite:velmar.db';
      if (!args.batch) return [0, 0];
      const entries = args.batch as [string | number, unknown[]][];
      parts.push({ transaction: args.transaction, continues: args.continues, each: args.each, size: entries.length });
      inFlight += 1;
      mostInFlight = Math.max(mostInFlight, inFlight);
      await new Promise((resolve) => setTimeout(resolve, 5));
      inFlight -= 1;
      if (args.continues && stopped) throw 'the batch stopped at a failing statement of an earlier part';
      stopped = false;
      if (args.each) return entries.flatMap(([, values], index) => (values[0] === 'bad' ? [[index, `CHECK constraint failed (${index})`]] : []));
      const failing = entries.findIndex(([, values]) => values[0] === 'bad');
      if (failing >= 0) {
        stopped = true;
        throw `statement ${failing + 1} of ${entries.length} in the batch failed: CHECK constraint failed`;
      }
      return entries.map(([, values]) => [1, values[0]]);
    });
    return { invoke, parts, mostInFlight: () => mostInFlight };
  }
  const statements = (count: number, ...bad: number[]) =>
    Array.from({ length: count }, (_, i) => ({ sql: 'INSERT INTO item VALUES (?)', values: [bad.includes(i) ? 'bad' : i] }));

  it('sends the parts of a transaction at once, each continuing the one before, and answers every result', async () => {
    const getDb = await freshGetDb();
    const bridge = partsBridge();
    const db = await getDb();
    const results = await db.transaction((tx) => tx.batch(statements(1200)));
    expect(results).toHaveLength(1200);
    expect(results[1199]).toEqual({ rowsAffected: 1, lastInsertId: 1199 });
    expect(bridge.parts.map(({ size, continues }) => [size, continues])).toEqual([[500, undefined], [500, true], [200, true]]);
    expect(new Set(bridge.parts.map((part) => part.transaction)).size).toBe(1);
    expect(bridge.mostInFlight()).toBe(3);
  });

  it.each([
    ['in a transaction', true],
    ['outside a transaction', false],
  ])('reads a failing part %s as the failure of the whole batch at its position', async (_, inTransaction) => {
    const getDb = await freshGetDb();
    const bridge = partsBridge();
    const db = await getDb();
    const failed = await (inTransaction ? db.transaction((tx) => tx.batch(statements(1200, 704))) : db.batch(statements(1200, 704))).catch(
      (error: unknown) => error,
    );
    expect(failed).toMatchObject({ name: 'BatchError', index: 704, count: 1200, sqliteMessage: 'CHECK constraint failed' });
    expect((failed as Error).message).toBe('statement 705 of 1200 in the batch failed: CHECK constraint failed');
    // Outside a transaction a part waits for the one before it, and none is sent after a failure.
    expect(bridge.parts.map(({ continues }) => continues)).toEqual(inTransaction ? [undefined, true, true] : [undefined, undefined]);
    expect(bridge.mostInFlight()).toBe(inTransaction ? 3 : 1);
  });
  it.each([
    ['in a transaction', true],
    ['outside a transaction', false],
  ])('in the each mode sends every part %s and answers the failures of all parts at their positions', async (_, inTransaction) => {
    const getDb = await freshGetDb();
    const bridge = partsBridge();
    const db = await getDb();
    const work = statements(1200, 250, 499, 1100);
    const errors = await (inTransaction ? db.transaction((tx) => tx.batchEach(work)) : db.batchEach(work));
    expect(errors).toHaveLength(1200);
    const failed = errors.flatMap((error, index) => (error ? [[index, error.message]] : []));
    // Positions within each part as the plugin answers them, the whole batch's in the errors.
    expect(failed).toEqual([
      [250, 'CHECK constraint failed (250)'],
      [499, 'CHECK constraint failed (499)'],
      [1100, 'CHECK constraint failed (100)'],
    ]);
    expect(bridge.parts.map(({ size, continues, each }) => [size, continues, each])).toEqual(
      inTransaction ? [[500, undefined, true], [500, true, true], [200, true, true]] : [[500, undefined, true], [500, undefined, true], [200, undefined, true]],
    );
    expect(bridge.mostInFlight()).toBe(inTransaction ? 3 : 1);
  });
});

describe('getDb in a browser without workers', () => {
  it('refuses to open rather than keep the data in memory, and says it cannot be kept', async () => {
    const getDb = await freshGetDb();
    const { databaseTab } = await import('./databaseTab');
    await expect(getDb()).rejects.toThrow('Web workers are not available');
    await expect(getDb()).rejects.toThrow('Web workers are not available');
    expect(databaseTab.getState()).toMatchObject({ place: 'unavailable', reason: 'Web workers are not available' });
  });
});
