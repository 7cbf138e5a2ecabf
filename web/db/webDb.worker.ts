/// <reference lib="webworker" />
// Holds the browser's database: the OPFS SAH pool needs synchronous access handles, which only a worker has.
// One tab of the origin holds it at a time, under a Web Lock taken before the file is opened and released only
// after its handles are closed. Statements run one at a time in the order they arrive (see webDbQueue for the
// parts of a large select).
import type { Database, SAHPoolUtil, Sqlite3Static } from '@sqlite.org/sqlite-wasm';
import { loadSqliteEngine } from './sqliteEngine';
import { wasmStatements } from './wasmHandle';
import { webDbQueue } from './webDbQueue';
import { databaseLockName, opfsFileName, opfsVfsName, pageCacheKib, type WorkerControl, type WorkerMessage, type WorkerRequest } from './webDbProtocol';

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

// A reloading tab's page may still hold the lock for a moment after the new one starts.
const LOCK_GRACE_MS = 1_500;

async function openDatabase(sqlite3: Sqlite3Static): Promise<{ db: Database; pool: SAHPoolUtil }> {
  const pool = await sqlite3.installOpfsSAHPoolVfs({ name: opfsVfsName });
  const db = new pool.OpfsSAHPoolDb(opfsFileName);
  db.exec(`PRAGMA cache_size = -${pageCacheKib}`);
  return { db, pool };
}

const notGranted = (error: unknown) => error instanceof DOMException && (error.name === 'TimeoutError' || error.name === 'AbortError');

// A request that timed out only says the grant was slow (a loaded machine) unless another tab holds the lock.
async function heldByAnother(): Promise<boolean> {
  const { held = [] } = await navigator.locks.query();
  return held.some((lock) => lock.name === databaseLockName);
}

function start(): void {
  const queued: WorkerRequest[] = [];
  let answer: ((request: WorkerRequest) => void) | undefined = undefined;
  let closeRequested: () => void = () => undefined;
  const closing = new Promise<void>((resolve) => (closeRequested = resolve));

  async function hold(waitForLock: boolean): Promise<void> {
    const sqlite3 = await loadSqliteEngine();
    if (!navigator.locks) throw new Error('This browser has no Web Locks');
    let granted = false;
    for (;;) {
      try {
        await navigator.locks.request(databaseLockName, waitForLock ? {} : { signal: AbortSignal.timeout(LOCK_GRACE_MS) }, async () => {
          granted = true;
          const { db, pool } = await openDatabase(sqlite3);
          const statements = wasmStatements(sqlite3, db);
          answer = webDbQueue(statements, post, nextTask);
          post({ kind: 'opened' });
          queued.splice(0).forEach(answer);
          await closing;
          statements.close();
          pool.pauseVfs();
        });
        break;
      } catch (error) {
        if (granted || !notGranted(error)) throw error;
        if (await heldByAnother()) {
          post({ kind: 'heldElsewhere' });
          return;
        }
      }
    }
    post({ kind: 'closed' });
  }

  self.onmessage = (event: MessageEvent<WorkerRequest | WorkerControl>) => {
    const message = event.data;
    if (message.kind === 'open') hold(message.waitForLock).catch((error: unknown) => post({ kind: 'failed', reason: String(error) }));
    else if (message.kind === 'close') closeRequested();
    else if (answer) answer(message);
    else queued.push(message);
  };
}

start();
