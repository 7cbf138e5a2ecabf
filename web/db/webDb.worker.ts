/// <reference lib="webworker" />
// Holds the browser's database: the OPFS SAH pool needs synchronous access handles, which only a worker has.
// Statements run one at a time in the order they arrive (see webDbQueue for the parts of a large select).
import type { Database, Sqlite3Static } from '@sqlite.org/sqlite-wasm';
import { loadSqliteEngine } from './sqliteEngine';
import { wasmStatements } from './wasmHandle';
import { webDbQueue } from './webDbQueue';
import { opfsFileName, opfsVfsName, type WorkerMessage, type WorkerRequest } from './webDbProtocol';

declare const self: DedicatedWorkerGlobalScope;

function post(message: WorkerMessage): void {
  self.postMessage(message);
}

// Returns to the event loop without a timer's delay, after the messages that came meanwhile.
const turn = new MessageChannel();
function nextTask(): Promise<void> {
  return new Promise((resolve) => {
    turn.port1.onmessage = () => resolve();
    turn.port2.postMessage(null);
  });
}

// The page cache's bound in KiB (SQLite's default is 2 MiB, this build's 16): the whole of a large catalogue
// stays in memory after its first read, so a second one reads no page from OPFS, where one read of a page
// costs about a millisecond.
const CACHE_KIB = 65_536;

async function openDatabase(sqlite3: Sqlite3Static): Promise<{ db: Database; fallbackReason?: string }> {
  try {
    const pool = await sqlite3.installOpfsSAHPoolVfs({ name: opfsVfsName });
    const db = new pool.OpfsSAHPoolDb(opfsFileName);
    db.exec(`PRAGMA cache_size = -${CACHE_KIB}`);
    return { db };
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
  answer = webDbQueue(wasmStatements(sqlite3, db), post, nextTask);
  post(fallbackReason === undefined ? { kind: 'opened', persistent: true } : { kind: 'opened', persistent: false, reason: fallbackReason });
  queued.splice(0).forEach(answer);
}

start().catch((error: unknown) => post({ kind: 'failed', reason: String(error) }));
