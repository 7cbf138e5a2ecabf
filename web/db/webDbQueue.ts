// The database worker's order of work. Requests are answered in the order they came. A select whose rows run
// past one part answers them in parts; between two parts the requests that came meanwhile run while they only
// read (a select of one read-only statement), and the first other one waits with all after it until the select
// has ended. So each answer sees every write issued before it, and the parts are one read of the database.
import { boundStatements } from './batchEntries';
import type { BindValue } from './dbHandle';
import type { wasmStatements } from './wasmHandle';
import type { WorkerMessage, WorkerRequest } from './webDbProtocol';

type Statements = ReturnType<typeof wasmStatements>;

// About 2,000 rows of a wide table: a part the page turns into rows in a few tens of milliseconds.
export const PART_VALUES = 50_000;

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

// `pause` returns to the worker's event loop, so that requests that came meanwhile are pushed.
export function webDbQueue(statements: Statements, post: (message: WorkerMessage) => void, pause: () => Promise<void>, partValues = PART_VALUES) {
  const waiting: WorkerRequest[] = [];
  let running = false;

  function run(request: WorkerRequest): unknown {
    if (request.kind !== 'batch') return statements[request.kind](request.sql, request.values);
    const batch = boundStatements(request.entries);
    if (request.whole) return statements.transactionBatch(batch);
    return request.each ? statements.batchEach(batch) : statements.batch(batch);
  }

  function answer(request: WorkerRequest): void {
    try {
      post({ kind: 'answer', id: request.id, ok: true, result: run(request) });
    } catch (error) {
      post({ kind: 'answer', id: request.id, ok: false, message: messageOf(error) });
    }
  }

  const onlyReads = (request: WorkerRequest) => request.kind === 'select' && statements.readsOnly(request.sql);

  async function selectInParts(request: { id: number; sql: string; values: BindValue[] }): Promise<void> {
    try {
      const parts = statements.selectParts(request.sql, request.values, partValues);
      let part = parts.next();
      while (!part.done) {
        post({ kind: 'part', id: request.id, rows: part.value });
        await pause();
        while (waiting.length > 0 && onlyReads(waiting[0])) answer(waiting.shift()!);
        part = parts.next();
      }
      post({ kind: 'answer', id: request.id, ok: true, result: part.value });
    } catch (error) {
      post({ kind: 'answer', id: request.id, ok: false, message: messageOf(error) });
    }
  }

  async function drain(): Promise<void> {
    running = true;
    while (waiting.length > 0) {
      const request = waiting.shift()!;
      if (request.kind === 'select') await selectInParts(request);
      else answer(request);
    }
    running = false;
  }

  return function push(request: WorkerRequest): void {
    waiting.push(request);
    if (!running) void drain();
  };
}
