import { beforeEach, describe, expect, it } from 'vitest';
import type { Database } from '@sqlite.org/sqlite-wasm';
import { loadSqliteEngine } from './sqliteEngine';
import { wasmStatements } from './wasmHandle';
import { webDbQueue } from './webDbQueue';
import type { WorkerCall, WorkerMessage, WorkerRequest } from './webDbProtocol';

// 30 values a part: 15 rows of (id, name).
const PART_VALUES = 30;
const ITEMS = 100;
const ALL = 'SELECT id, name FROM item ORDER BY name, id';

let db: Database;
let messages: WorkerMessage[];
let push: (request: WorkerRequest) => void;
// Requests that come while the queue is between two parts of a select (at the first pause).
let meanwhile: WorkerCall[];
let nextId: number;

const send = (call: WorkerCall) => push({ ...call, id: (nextId += 1) });
const select = (sql: string) => ({ kind: 'select', sql, values: [] }) satisfies WorkerCall;

beforeEach(async () => {
  const sqlite3 = await loadSqliteEngine();
  db = new sqlite3.oo1.DB(':memory:', 'c');
  db.exec('CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT NOT NULL)');
  db.exec({ sql: `WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ${ITEMS}) INSERT INTO item SELECT i, 'item ' || (i * 37 % ${ITEMS}) FROM n` });
  messages = [];
  meanwhile = [];
  nextId = 0;
  let paused = 0;
  push = webDbQueue(
    wasmStatements(sqlite3, db),
    (message) => messages.push(message),
    async () => {
      paused += 1;
      if (paused === 1) meanwhile.splice(0).forEach(send);
    },
    PART_VALUES,
  );
});

const settled = () => new Promise((resolve) => setTimeout(resolve, 0));
const answerOf = (id: number) => messages.find((message) => message.kind === 'answer' && message.id === id);
const position = (id: number) => messages.findIndex((message) => message.kind === 'answer' && message.id === id);

// The rows of request `id` as the page joins them: its parts in order, then its answer's rows.
function rowsOf(id: number): unknown[][] {
  const answer = answerOf(id);
  if (answer?.kind !== 'answer' || !answer.ok) throw new Error(`request ${id} has no rows`);
  const parts = messages.flatMap((message) => (message.kind === 'part' && message.id === id ? message.rows.rows : []));
  return [...parts, ...(answer.result as { rows: unknown[][] }).rows];
}

const oneRead = (sql = ALL) => db.exec({ sql, rowMode: 'array', returnValue: 'resultRows' });

describe('the database worker’s queue', () => {
  it('answers a large select in parts that join to the rows of one read, and a small one at once', async () => {
    const expected = oneRead();
    send(select(ALL));
    send(select('SELECT name FROM item WHERE id = 7'));
    await settled();
    expect(messages.filter((message) => message.kind === 'part' && message.id === 1)).toHaveLength(Math.floor(ITEMS / 15));
    expect(rowsOf(1)).toEqual(expected);
    expect(messages.filter((message) => 'id' in message && message.id === 2)).toEqual([{ kind: 'answer', id: 2, ok: true, result: { columns: ['name'], rows: [['item 59']] } }]);
  });

  it.each<[string, WorkerCall]>([
    ['an update', { kind: 'execute', sql: "UPDATE item SET name = 'a' || name WHERE id % 2 = 0", values: [] }],
    ['an insert', { kind: 'execute', sql: "INSERT INTO item (id, name) VALUES (1000, 'a new one')", values: [] }],
    ['a delete in a batch', { kind: 'batch', entries: [['DELETE FROM item WHERE id < ?', [50]]] }],
    ['a write through select', select("UPDATE item SET name = 'zz' WHERE id = 3 RETURNING id")],
    ['a transaction', { kind: 'execute', sql: 'BEGIN', values: [] }],
    ['a transaction through select', select('BEGIN')],
  ])('holds %s that comes between the parts, and all after it, until the select has ended', async (_, write) => {
    const before = oneRead();
    const countAfter = select('SELECT COUNT(*), MAX(name), MIN(name) FROM item');
    meanwhile.push(select('SELECT COUNT(*) FROM item'), write, countAfter);
    send(select(ALL));
    await settled();
    // One read of the database as it was when the select began, never a row twice or missing.
    expect(rowsOf(1)).toEqual(before);
    // The read that came before the write ran between the parts; the write and the read after it waited.
    expect(position(2)).toBeLessThan(position(1));
    expect(position(1)).toBeLessThan(position(3));
    expect(position(3)).toBeLessThan(position(4));
    expect(answerOf(4)).toMatchObject({ ok: true, result: { rows: [oneRead(countAfter.sql)[0]] } });
  });

  it('runs the same select between its own parts right, and both again after', async () => {
    const expected = oneRead();
    meanwhile.push(select(ALL));
    send(select(ALL));
    await settled();
    expect(rowsOf(1)).toEqual(expected);
    expect(rowsOf(2)).toEqual(expected);
    messages = [];
    send(select(ALL));
    send(select(ALL));
    await settled();
    expect(rowsOf(3)).toEqual(expected);
    expect(rowsOf(4)).toEqual(expected);
  });

  it('rejects a select that fails after some parts went, and answers the next statements', async () => {
    const failing = `SELECT id, CASE WHEN id < 60 THEN name ELSE json('not json') END FROM item ORDER BY id`;
    send(select(failing));
    send(select('SELECT COUNT(*) FROM item'));
    await settled();
    expect(messages.some((message) => message.kind === 'part' && message.id === 1)).toBe(true);
    expect(answerOf(1)).toEqual({ kind: 'answer', id: 1, ok: false, message: 'malformed JSON' });
    expect(answerOf(2)).toMatchObject({ ok: true, result: { rows: [[ITEMS]] } });
    messages = [];
    send(select(failing));
    await settled();
    expect(answerOf(3)).toMatchObject({ ok: false, message: 'malformed JSON' });
  });
});
