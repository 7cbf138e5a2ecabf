import { beforeEach, describe, expect, it } from 'vitest';
import { createTestDb, roundTripsOf } from '../../tests/unit/testDb';
import { BatchError } from './batchError';
import type { DbHandle } from './types';

let db: DbHandle;

beforeEach(async () => {
  db = await createTestDb();
  await db.execute('CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT NOT NULL, price REAL, note TEXT)');
});

const names = async (handle: DbHandle = db) =>
  (await handle.select<{ name: string }>('SELECT name FROM item ORDER BY id')).map((row) => row.name);

describe('statements', () => {
  it('maps SQLite types to JSON values faithfully', async () => {
    const rows = await db.select(
      "SELECT 42 AS i, -9007199254740991 AS big, 1.5 AS r, 0.1 + 0.2 AS sum, 'текст' AS t, '' AS empty, NULL AS n, x'0102ff' AS b, x'' AS noBytes, COUNT(*) as cnt FROM item",
    );
    expect(rows).toEqual([
      { i: 42, big: -9007199254740991, r: 1.5, sum: 0.1 + 0.2, t: 'текст', empty: '', n: null, b: [1, 2, 255], noBytes: [], cnt: 0 },
    ]);
  });

  it.each<[string, string, (value: string) => unknown]>([
    ['integers beyond 2^53', '9007199254740993, 9223372036854775807, -9223372036854775808, 4611686018427387905', (v: string) => Number(BigInt(v))],
    ['texts around the short-text bound', "'" + 'a'.repeat(63) + "', '" + 'b'.repeat(64) + "', '" + 'c'.repeat(65) + "', '" + 'd'.repeat(62) + "ё'", (v: string) => v.slice(1, -1)],
  ])('reads %s as JavaScript reads them', async (_, list, expected) => {
    const values = list.split(', ');
    const [row] = await db.select(`SELECT ${values.map((value, index) => `${value} AS v${index}`).join(', ')}`);
    expect(Object.values(row)).toEqual(values.map(expected));
  });

  it('reads bytes that are not UTF-8 as the decoder does', async () => {
    const [row] = await db.select("SELECT CAST(x'41ff42' AS TEXT) AS short, CAST(x'c3' AS TEXT) AS cut, 'x' || CAST(x'80' AS TEXT) AS lone");
    expect(row).toEqual({ short: 'A\uFFFDB', cut: '\uFFFD', lone: 'x\uFFFD' });
  });

  it('binds undefined as NULL and integral numbers as integers', async () => {
    await db.execute('INSERT INTO item (name, price, note) VALUES (?, ?, ?)', ['a', 2, undefined]);
    expect(await db.select('SELECT note FROM item')).toEqual([{ note: null }]);
    const [row] = await db.select('SELECT typeof(?) AS whole, typeof(?) AS fraction, typeof(?) AS text', [2, 2.5, '2']);
    expect(row).toEqual({ whole: 'integer', fraction: 'real', text: 'text' });
  });

  it('answers rows affected and the last insert id', async () => {
    expect(await db.execute("INSERT INTO item (id, name) VALUES (7, 'a')")).toEqual({ rowsAffected: 1, lastInsertId: 7 });
    await db.execute("INSERT INTO item (name) VALUES ('b')");
    expect(await db.execute('UPDATE item SET price = ?', [1.25])).toMatchObject({ rowsAffected: 2 });
    expect(await db.execute('PRAGMA foreign_keys = ON')).toMatchObject({ rowsAffected: 0 });
    expect(await db.execute('UPDATE item SET price = 1 WHERE id = 99')).toMatchObject({ rowsAffected: 0 });
  });

  it('answers an empty array when nothing matches', async () => {
    expect(await db.select('SELECT * FROM item WHERE id = ?', [1])).toEqual([]);
  });

  it.each([
    ['ALTER TABLE item ADD COLUMN name TEXT', 'duplicate column name: name'],
    ['INSERT INTO item (name) VALUES (NULL)', 'NOT NULL constraint failed: item.name'],
    ['SELECT * FROM missing', 'no such table: missing'],
  ])('rejects %s with SQLite’s own message and stays usable', async (sql, message) => {
    await expect(db.execute(sql)).rejects.toThrow(message);
    await expect(db.execute(sql)).rejects.toSatisfy((error: Error) => error.message === message);
    expect(await db.select('SELECT 1 AS one')).toEqual([{ one: 1 }]);
  });

  it('runs a statement again with only its new values, after a failure of it too', async () => {
    const insert = 'INSERT INTO item (name, note) VALUES (?, ?)';
    await db.execute(insert, ['a', 'first']);
    await db.execute(insert, ['b']);
    await expect(db.execute(insert, [null, 'x'])).rejects.toThrow('NOT NULL constraint failed: item.name');
    await db.execute(insert, ['c', 'third']);
    const byName = 'SELECT name, note FROM item WHERE name = ?';
    expect(await db.select(byName, ['b'])).toEqual([{ name: 'b', note: null }]);
    expect(await db.select(byName, ['c'])).toEqual([{ name: 'c', note: 'third' }]);
    expect(await db.select(byName, ['zz'])).toEqual([]);
  });

  it('answers every statement right while far more different ones are run than are kept prepared', async () => {
    const texts = Array.from({ length: 150 }, (_, index) => [index, `SELECT ${index} AS n, ? AS v`] as const);
    // Newest first the second time: those are still kept, the oldest were let go.
    for (const [round, order] of [[1, texts], [2, [...texts].reverse()]] as const) {
      for (const [index, sql] of order) expect(await db.select(sql, [round])).toEqual([{ n: index, v: round }]);
    }
  });

  it('reads the columns a table has now, when a statement read it before the table changed', async () => {
    await db.execute("INSERT INTO item (name) VALUES ('a')");
    expect(await db.select('SELECT * FROM item')).toEqual([{ id: 1, name: 'a', price: null, note: null }]);
    await db.execute("ALTER TABLE item ADD COLUMN colour TEXT NOT NULL DEFAULT 'red'");
    expect(await db.select('SELECT * FROM item')).toEqual([{ id: 1, name: 'a', price: null, note: null, colour: 'red' }]);
    await db.execute('DROP TABLE item');
    await expect(db.select('SELECT * FROM item')).rejects.toThrow('no such table: item');
  });

  it('keeps running each statement of a text that holds several or none, and reads the first of a select', async () => {
    await db.execute("INSERT INTO item (name) VALUES ('a'); INSERT INTO item (name) VALUES ('b')");
    expect(await names()).toEqual(['a', 'b']);
    expect(await db.select("SELECT name FROM item WHERE name = 'a'; SELECT 2")).toEqual([{ name: 'a' }]);
    expect(await db.execute(' -- nothing to run\n')).toMatchObject({ rowsAffected: 0 });
    // A statement that answers no columns runs and answers no rows.
    expect(await db.select("UPDATE item SET note = 'seen' WHERE name = 'b'")).toEqual([]);
    expect(await db.select("SELECT note FROM item WHERE name = 'b'")).toEqual([{ note: 'seen' }]);
  });

  it('enforces foreign keys', async () => {
    await db.execute('CREATE TABLE child (id INTEGER PRIMARY KEY, item_id INTEGER REFERENCES item(id))');
    await expect(db.execute('INSERT INTO child (item_id) VALUES (99)')).rejects.toThrow('FOREIGN KEY constraint failed');
  });
});

describe('transactions', () => {
  it('commits what fn wrote and answers its result', async () => {
    const result = await db.transaction(async (tx) => {
      await tx.execute("INSERT INTO item (name) VALUES ('a')");
      await tx.execute("INSERT INTO item (name) VALUES ('b')");
      return 'done';
    });
    expect(result).toBe('done');
    expect(await names()).toEqual(['a', 'b']);
  });

  it('rolls everything back when fn throws, and rejects with that error', async () => {
    await db.execute("INSERT INTO item (name) VALUES ('kept')");
    const failing = db.transaction(async (tx) => {
      await tx.execute("INSERT INTO item (name) VALUES ('lost')");
      await tx.execute('INSERT INTO item (name) VALUES (NULL)');
    });
    await expect(failing).rejects.toThrow('NOT NULL constraint failed');
    expect(await names()).toEqual(['kept']);
  });

  it('nests through savepoints: an inner failure undoes only the inner part', async () => {
    await db.transaction(async (tx) => {
      await tx.execute("INSERT INTO item (name) VALUES ('outer')");
      await expect(
        tx.transaction(async (inner) => {
          await inner.execute("INSERT INTO item (name) VALUES ('inner')");
          throw new Error('inner failed');
        }),
      ).rejects.toThrow('inner failed');
      await tx.transaction(async (inner) => {
        await inner.transaction((deepest) => deepest.execute("INSERT INTO item (name) VALUES ('deepest')"));
      });
    });
    expect(await names()).toEqual(['outer', 'deepest']);
  });

  it('rolls back inner savepoints when the outer transaction fails', async () => {
    const failing = db.transaction(async (tx) => {
      await tx.transaction((inner) => inner.execute("INSERT INTO item (name) VALUES ('inner')"));
      throw new Error('outer failed');
    });
    await expect(failing).rejects.toThrow('outer failed');
    expect(await names()).toEqual([]);
  });

  it('holds statements issued meanwhile back until the transaction ends, then runs them in order', async () => {
    const seen: string[][] = [];
    let release!: () => void;
    const paused = new Promise<void>((resolve) => (release = resolve));
    const transaction = db.transaction(async (tx) => {
      await tx.execute("INSERT INTO item (name) VALUES ('in-tx')");
      await paused;
      await tx.execute('INSERT INTO item (name) VALUES (NULL)');
    });
    const outsideRead = db.select<{ name: string }>('SELECT name FROM item').then((rows) => {
      seen.push(rows.map((row) => row.name));
    });
    const outsideWrite = db.execute("INSERT INTO item (name) VALUES ('after')");
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(seen).toEqual([]);
    release();
    await expect(transaction).rejects.toThrow('NOT NULL');
    await outsideRead;
    await outsideWrite;
    expect(seen).toEqual([[]]);
    expect(await names()).toEqual(['after']);
  });

  it('queues transactions one after another', async () => {
    const order: string[] = [];
    const step = (label: string) => async (tx: DbHandle) => {
      order.push(`${label} start`);
      await tx.execute('INSERT INTO item (name) VALUES (?)', [label]);
      await new Promise((resolve) => setTimeout(resolve, 5));
      order.push(`${label} end`);
    };
    await Promise.all([db.transaction(step('first')), db.transaction(step('second'))]);
    expect(order).toEqual(['first start', 'first end', 'second start', 'second end']);
  });

  it('refuses statements on a transaction handle after it ended', async () => {
    let leaked!: DbHandle;
    await db.transaction(async (tx) => {
      leaked = tx;
    });
    await expect(leaked.execute("INSERT INTO item (name) VALUES ('late')")).rejects.toThrow('already ended');
    expect(await names()).toEqual([]);
  });

  it('waits for statements fn issued without awaiting before it commits', async () => {
    await db.transaction(async (tx) => {
      void tx.execute("INSERT INTO item (name) VALUES ('unawaited')");
    });
    expect(await names()).toEqual(['unawaited']);
  });

  it('switches foreign keys off only for a transaction that asks, then back on', async () => {
    await db.execute('CREATE TABLE child (id INTEGER PRIMARY KEY, item_id INTEGER REFERENCES item(id))');
    await db.transaction((tx) => tx.execute('INSERT INTO child (item_id) VALUES (99)'), { foreignKeys: false });
    expect(await db.select('PRAGMA foreign_keys')).toEqual([{ foreign_keys: 1 }]);
    await expect(
      db.transaction((tx) => tx.execute('INSERT INTO child (item_id) VALUES (98)')),
    ).rejects.toThrow('FOREIGN KEY constraint failed');
    await expect(
      db.transaction((tx) => tx.transaction(async () => undefined, { foreignKeys: false })),
    ).rejects.toThrow('outermost');
  });
});

describe('batches', () => {
  it('runs its statements in order in the caller’s transaction and answers each result', async () => {
    const results = await db.transaction((tx) =>
      tx.batch([
        { sql: 'INSERT INTO item (id, name) VALUES (?, ?)', values: [1, 'a'] },
        { sql: 'INSERT INTO item (name, note) VALUES (?, ?), (?, ?)', values: ['b', undefined, 'c', 'x'] },
        { sql: "UPDATE item SET name = name || '!' WHERE note IS NULL" },
        { sql: 'DELETE FROM item WHERE id = 99' },
      ]),
    );
    expect(results).toEqual([
      { rowsAffected: 1, lastInsertId: 1 },
      { rowsAffected: 2, lastInsertId: 3 },
      { rowsAffected: 2, lastInsertId: 3 },
      { rowsAffected: 0, lastInsertId: 3 },
    ]);
    expect(await names()).toEqual(['a!', 'b!', 'c']);
    expect(await db.batch([])).toEqual([]);
  });

  it('stops at a failing statement with its position and SQLite’s message; the transaction decides the rest', async () => {
    const batch = [
      { sql: "INSERT INTO item (name) VALUES ('kept')" },
      { sql: 'INSERT INTO item (name) VALUES (?)', values: [null] },
      { sql: "INSERT INTO item (name) VALUES ('never')" },
    ];
    const outside = await db.batch(batch).catch((error: unknown) => error);
    expect(outside).toBeInstanceOf(BatchError);
    expect(outside).toMatchObject({
      index: 1,
      count: 3,
      sqliteMessage: 'NOT NULL constraint failed: item.name',
      message: 'statement 2 of 3 in the batch failed: NOT NULL constraint failed: item.name',
    });
    // Outside a transaction each statement stood on its own.
    expect(await names()).toEqual(['kept']);
    await expect(db.transaction((tx) => tx.batch(batch))).rejects.toThrow('statement 2 of 3 in the batch failed');
    expect(await names()).toEqual(['kept']);
  });

  it('in the each mode goes on after failing statements and answers their errors at their positions', async () => {
    await db.execute('CREATE UNIQUE INDEX item_name ON item (name)');
    const insert = (id: number, name: string | null = `n${id}`) => ({ sql: 'INSERT INTO item (id, name) VALUES (?, ?)', values: [id, name] });
    const statements = [insert(1), insert(2, 'n1'), insert(3), insert(4, null), insert(5)];
    let errors: (Error | undefined)[] = [];
    // BEGIN, the batch, COMMIT and the release.
    expect(await roundTripsOf(async () => (errors = await db.transaction((tx) => tx.batchEach(statements))))).toBe(4);
    expect(errors).toEqual([
      undefined,
      new Error('UNIQUE constraint failed: item.name'),
      undefined,
      new Error('NOT NULL constraint failed: item.name'),
      undefined,
    ]);
    expect(await names()).toEqual(['n1', 'n3', 'n5']);
    expect(await db.batchEach([])).toEqual([]);
  });
});

describe('transaction batches', () => {
  const insert = 'INSERT INTO item (name, price) VALUES (?, ?)';

  it('answer each statement, its rows included, in one round trip, and commit', async () => {
    await db.execute("INSERT INTO item (id, name) VALUES (5, 'old')");
    let results: Awaited<ReturnType<DbHandle['transactionBatch']>> = [];
    const trips = await roundTripsOf(async () => {
      results = await db.transactionBatch([
        { sql: 'SELECT COUNT(*) AS n FROM item' },
        { sql: insert, values: ['a', 1.5] },
        { sql: 'UPDATE item SET price = price + 1 RETURNING name, price', values: [] },
        { sql: 'SELECT name FROM item WHERE price > ? ORDER BY id', values: [100], refuseOnRow: true },
        { sql: 'DELETE FROM item WHERE id = 5' },
      ]);
    });
    expect(trips).toBe(1);
    expect(results).toEqual([
      { rowsAffected: 0, lastInsertId: 5, rows: [{ n: 1 }] },
      { rowsAffected: 1, lastInsertId: 6, rows: [] },
      { rowsAffected: 2, lastInsertId: 6, rows: [{ name: 'old', price: null }, { name: 'a', price: 2.5 }] },
      { rowsAffected: 0, lastInsertId: 6, rows: [] },
      { rowsAffected: 1, lastInsertId: 6, rows: [] },
    ]);
    expect(await names()).toEqual(['a']);
  });

  it.each([
    { name: 'a failing statement', last: { sql: insert, values: [null, 1] }, error: new BatchError(2, 3, 'NOT NULL constraint failed: item.name') },
    { name: 'a check that answers a row', last: { sql: "SELECT 'price too low' WHERE ? < 10", values: [3], refuseOnRow: true }, error: new BatchError(2, 3, 'price too low') },
  ])('roll the whole batch back at $name, alone and as a savepoint of a transaction', async ({ last, error }) => {
    const batch = [{ sql: insert, values: ['a', 1] }, { sql: 'UPDATE item SET name = ?', values: ['b'] }, last];
    await db.execute("INSERT INTO item (name) VALUES ('kept')");
    const refused = await db.transactionBatch(batch).catch((caught: unknown) => caught);
    expect(refused).toEqual(error);
    expect(refused).toBeInstanceOf(BatchError);
    expect(await names()).toEqual(['kept']);

    await db.transaction(async (tx) => {
      await tx.execute("INSERT INTO item (name) VALUES ('in the transaction')");
      await expect(tx.transactionBatch(batch)).rejects.toEqual(error);
      await tx.transactionBatch([{ sql: insert, values: ['after', 1] }]);
    });
    expect(await names()).toEqual(['kept', 'in the transaction', 'after']);
    // The connection is out of every transaction: a new one begins.
    await db.transactionBatch([{ sql: insert, values: ['next', 1] }]);
    expect(await names()).toEqual(['kept', 'in the transaction', 'after', 'next']);
  });
});
