import { beforeEach, describe, expect, it } from 'vitest';
import { createTestDb, roundTrips, roundTripsOf } from '../../tests/unit/testDb';
import { batchChunks, batchEachAsAdded, executeAll, MAX_BATCH_SIZE, MAX_STATEMENTS_PER_BATCH } from './batchedWrites';
import type { DbHandle } from './types';

let db: DbHandle;

beforeEach(async () => {
  db = await createTestDb();
  await db.execute('CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)');
});

const insert = (id: number, name: string | null = `n${id}`) => ({ sql: 'INSERT INTO t (id, name) VALUES (?, ?)', values: [id, name] });
const names = async () => (await db.select<{ name: string }>('SELECT name FROM t ORDER BY id')).map((row) => row.name);

describe('batchChunks', () => {
  it.each([
    ['few statements', 3, 10, [3]],
    ['more than a batch holds', MAX_STATEMENTS_PER_BATCH + 1, 10, [MAX_STATEMENTS_PER_BATCH, 1]],
    ['large values', 5, MAX_BATCH_SIZE / 2, [1, 1, 1, 1, 1]],
    ['one statement over the size bound', 1, MAX_BATCH_SIZE * 2, [1]],
  ])('%s', (_, count, valueLength, sizes) => {
    const statements = Array.from({ length: count }, (__, i) => ({ sql: 'INSERT INTO t VALUES (?, ?)', values: [i, 'x'.repeat(valueLength)] }));
    const chunks = batchChunks(statements);
    expect(chunks.map((chunk) => chunk.length)).toEqual(sizes);
    expect(chunks.flat()).toEqual(statements);
  });
});

describe('executeAll', () => {
  it('runs 1,200 statements in one batch of the handle (which sends it in parts) and answers every result in order', async () => {
    const statements = Array.from({ length: 1200 }, (_, i) => insert(i + 1));
    let results: Awaited<ReturnType<typeof executeAll>> = [];
    expect(await roundTripsOf(async () => (results = await executeAll(db, statements)))).toBe(1);
    expect(results).toHaveLength(1200);
    expect(results[1199]).toEqual({ rowsAffected: 1, lastInsertId: 1200 });
  });

  it('rejects with the failing statement\'s own message and, inside a transaction, leaves nothing', async () => {
    const statements = [insert(1), insert(2), insert(3, 'n1'), insert(4)];
    await expect(db.transaction((tx) => executeAll(tx, statements))).rejects.toThrow(/^UNIQUE constraint failed: t\.name$/);
    expect(await names()).toEqual([]);
  });
});

describe('batchEachAsAdded', () => {
  it('sends each full part while the rest is added and answers every statement\'s error at its position', async () => {
    const failing = new Set([251, 1101]);
    const errors = await db.transaction(async (tx) => {
      const batches = batchEachAsAdded(tx);
      const before = roundTrips.count;
      // One statement, then pairs, so that a pair straddles the end of the first part.
      batches.add([insert(1)]);
      for (let id = 2; id <= 1200; id += 2) batches.add([insert(id), insert(id + 1, failing.has(id + 1) ? 'n1' : `n${id + 1}`)]);
      expect(roundTrips.count - before).toBe(2);
      return batches.errors();
    });
    expect(errors).toHaveLength(1201);
    expect(errors.flatMap((error, index) => (error ? [[index, error.message]] : []))).toEqual([
      [250, 'UNIQUE constraint failed: t.name'],
      [1100, 'UNIQUE constraint failed: t.name'],
    ]);
    expect(await db.select('SELECT COUNT(*) AS n, MAX(id) AS last FROM t')).toEqual([{ n: 1199, last: 1201 }]);
  });
});
