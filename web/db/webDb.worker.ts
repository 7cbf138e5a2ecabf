/// <reference lib="webworker" />
// Holds the browser's database: the OPFS SAH pool needs synchronous access handles, which only a worker has.
// Statements run one at a time in the order they arrive.
import type { Database, Sqlite3Static } from '@sqlite.org/sqlite-wasm';
import { boundStatements } from './batchEntries';
import { loadSqliteEngine } from './sqliteEngine';
import { wasmStatements } from './wasmHandle';
import { opfsFileName, opfsVfsName, type WorkerMessage, type WorkerRequest } from './webDbProtocol';

declare const self: DedicatedWorkerGlobalScope;

function post(message: WorkerMessage): void {
  self.postMessage(message);
}

async function openDatabase(sqlite3: Sqlite3Static): Promise<{ db: Database; fallbackReason?: string }> {
  try {
    const pool = await sqlite3.installOpfsSAHPoolVfs({ name: opfsVfsName });
    return { db: new pool.OpfsSAHPoolDb(opfsFileName) };
  } catch (error) {
    return { db: new sqlite3.oo1.DB(':memory:', 'c'), fallbackReason: String(error) };
  }
}

async function start(): Promise<void> {
  const queued: WorkerRequest[] = [];
  let answer: ((request: WorkerRequest) => void) | undefined = undefined;
  self.onmessage = (event: MessageEvent<WorkerRequest>) => (answer ? answer(event.data) : queued.push(event.data));

  const sqlite3 = await loadSqliteEngine();
  const { db, fallbackReason } = await openDatabase(sqlite3);
  const statements = wasmStatements(sqlite3, db);
  const run = (request: WorkerRequest) => {
    if (request.kind !== 'batch') return statements[request.kind](request.sql, request.values);
    const batch = boundStatements(request.entries);
    return request.each ? statements.batchEach(batch) : statements.batch(batch);
  };
  answer = (request) => {
    try {
      post({ kind: 'answer', id: request.id, ok: true, result: run(request) });
    } catch (error) {
      post({ kind: 'answer', id: request.id, ok: false, message: error instanceof Error ? error.message : String(error) });
    }
  };
  post(fallbackReason === undefined ? { kind: 'opened', persistent: true } : { kind: 'opened', persistent: false, reason: fallbackReason });
  queued.splice(0).forEach(answer);
}

start().catch((error: unknown) => post({ kind: 'failed', reason: String(error) }));
