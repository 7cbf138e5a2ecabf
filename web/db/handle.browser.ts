// Browser back-end: SQLite's WebAssembly build in a worker over the origin-private file system. One tab of the
// origin holds the database (its worker's Web Lock); another tab waits until the user moves the database there
// ("use here", sent over a broadcast channel), and the tab that had it first lets its running transaction end,
// then closes the file and says so. There is no database in memory: no tab takes writes it would lose.
import { batchEntries } from './batchEntries';
import { batchErrorOf } from './batchError';
import { batchInParts, failuresInBatch } from './batchParts';
import { databaseTab, type DatabaseTabPlace, type DatabaseTabState } from './databaseTab';
import { createDbHandle, type BindValue, type BoundStatement, type Row, type SqlBackend, type StatementFailure, type StatementRunner } from './dbHandle';
import { rowObjects, type RowSet } from './rowSet';
import { statementResults, type StatementAnswer } from './statementAnswers';
import type { DbHandle, ExecuteResult } from './types';
import type { WorkerCall, WorkerControl, WorkerMessage, WorkerRequest } from './webDbProtocol';

const CHANNEL_NAME = 'velmar-database';
// Set by "use here" in a tab whose database was moved away: the reloaded page takes it back at once.
const TAKE_BACK_KEY = 'velmar-take-database';
// How long a transaction running when another tab asks for the database may take to end, and the worker to close.
const CLOSE_WAIT_MS = 30_000;

type TakeOver = { kind: 'takeOver'; from: string };
type Waiting = { resolve: (value: unknown) => void; reject: (error: Error) => void; part?: (rows: RowSet) => void };

const movedAway = () => new Error('The database is open in another tab');

const within = (work: Promise<void>, ms: number) =>
  Promise.race([work, new Promise<void>((resolve) => setTimeout(resolve, ms))]);

// One worker and its connection. Once closing, only the running transaction's statements are still taken.
class DatabaseWorker {
  private readonly worker = new Worker(new URL('./webDb.worker.ts', import.meta.url), { type: 'module', name: 'velmar-db' });
  private readonly pending = new Map<number, Waiting>();
  private nextId = 0;
  private held = false;
  private refusing = false;
  private closing: Promise<void> | undefined;
  private idle: (() => void) | undefined;
  private closed: (() => void) | undefined;
  readonly outcome: Promise<'opened' | 'heldElsewhere'>;
  readonly backend: SqlBackend;

  constructor(waitForLock: boolean) {
    this.outcome = new Promise((resolve, reject) => {
      this.worker.onerror = (event) => reject(new Error(event.message || 'The database worker failed to start'));
      this.worker.onmessage = (event: MessageEvent<WorkerMessage>) => {
        const message = event.data;
        if (message.kind === 'part') this.pending.get(message.id)?.part?.(message.rows);
        else if (message.kind === 'answer') this.answered(message);
        else if (message.kind === 'failed') {
          // After the opening only the close can fail: the worker is ended all the same, which lets go of the file.
          if (this.closed) console.error('[db.web] closing the database failed:', message.reason);
          reject(new Error(message.reason));
          this.closed?.();
        } else if (message.kind === 'closed') this.closed?.();
        else resolve(message.kind);
      };
    });
    this.worker.postMessage({ kind: 'open', waitForLock } satisfies WorkerControl);
    // One connection: a held connection is that same connection, the handle's ordering keeps others out.
    this.backend = {
      ...this.runner(false),
      hold: async () => {
        if (this.refusing) throw movedAway();
        this.held = true;
        return {
          ...this.runner(true),
          release: async () => {
            this.held = false;
            this.checkIdle();
          },
        };
      },
    };
  }

  private answered(message: Extract<WorkerMessage, { kind: 'answer' }>): void {
    const waiting = this.pending.get(message.id);
    this.pending.delete(message.id);
    if (message.ok) waiting?.resolve(message.result);
    else waiting?.reject(batchErrorOf(message.message));
    this.checkIdle();
  }

  private checkIdle(): void {
    if (!this.held && this.pending.size === 0) this.idle?.();
  }

  private send(call: WorkerCall, fromHeld: boolean, part?: (rows: RowSet) => void): Promise<unknown> {
    if (this.refusing && !(fromHeld && this.held)) return Promise.reject(movedAway());
    return new Promise((resolve, reject) => {
      this.nextId += 1;
      this.pending.set(this.nextId, { resolve, reject, part });
      this.worker.postMessage({ ...call, id: this.nextId } satisfies WorkerRequest);
    });
  }

  private runner(fromHeld: boolean): StatementRunner {
    const send = (call: WorkerCall, part?: (rows: RowSet) => void) => this.send(call, fromHeld, part);
    // A large select's rows become objects part by part as they come, so no one answer holds the page's thread
    // long; a failure after some parts rejects the whole select.
    const select = async (sql: string, values: BindValue[]): Promise<Row[]> => {
      const rows: Row[] = [];
      const add = (part: RowSet) => {
        for (const row of rowObjects(part)) rows.push(row);
      };
      const last = (await send({ kind: 'select', sql, values }, add)) as RowSet;
      if (rows.length === 0) return rowObjects(last);
      add(last);
      return rows;
    };
    return {
      select,
      execute: (sql, values) => send({ kind: 'execute', sql, values }) as Promise<ExecuteResult>,
      // The worker answers messages in order; each part waits for the one before it.
      batch: (statements: BoundStatement[]) =>
        batchInParts(statements, (part) => send({ kind: 'batch', entries: batchEntries(part) }) as Promise<ExecuteResult[]>, false),
      batchEach: (statements: BoundStatement[]) =>
        batchInParts(
          statements,
          async (part, _continues, offset) => {
            const failures = (await send({ kind: 'batch', entries: batchEntries(part), each: true })) as StatementFailure[];
            return failuresInBatch(failures, offset);
          },
          false,
        ),
      transactionBatch: async (statements: BoundStatement[]) =>
        statementResults((await send({ kind: 'batch', entries: batchEntries(statements), whole: true })) as StatementAnswer[]),
    };
  }

  // New statements are refused at once; the running transaction and the answers under way end first.
  close(): Promise<void> {
    this.closing ??= (async () => {
      this.refusing = true;
      const idle = new Promise<void>((resolve) => (this.idle = resolve));
      this.checkIdle();
      await within(idle, CLOSE_WAIT_MS);
      const closed = new Promise<void>((resolve) => (this.closed = resolve));
      this.worker.postMessage({ kind: 'close' } satisfies WorkerControl);
      await within(closed, CLOSE_WAIT_MS);
      this.terminate();
    })();
    return this.closing;
  }

  terminate(): void {
    this.refusing = true;
    this.held = false;
    this.worker.terminate();
    for (const waiting of this.pending.values()) waiting.reject(movedAway());
    this.pending.clear();
  }
}

function takeBackAsked(): boolean {
  try {
    const asked = sessionStorage.getItem(TAKE_BACK_KEY) !== null;
    sessionStorage.removeItem(TAKE_BACK_KEY);
    return asked;
  } catch {
    return false;
  }
}

function takeBack(): void {
  sessionStorage.setItem(TAKE_BACK_KEY, '1');
  location.reload();
}

function setPlace(place: DatabaseTabPlace, more: Omit<DatabaseTabState, 'place'> = {}): void {
  databaseTab.setState({ place, ...more }, true);
}

// Answers once the database is open in this tab; while another tab holds it the answer waits, and it rejects
// when this browser cannot keep the database at all.
export function createWebDb(): Promise<DbHandle> {
  if (typeof Worker === 'undefined' || typeof BroadcastChannel === 'undefined') {
    const reason = 'Web workers are not available';
    setPlace('unavailable', { reason });
    return Promise.reject(new Error(reason));
  }
  return new Promise((resolve, reject) => {
    const tabId = crypto.randomUUID();
    const channel = new BroadcastChannel(CHANNEL_NAME);
    let current: DatabaseWorker | undefined;

    const open = (waitForLock: boolean) => {
      current?.terminate();
      const worker = new DatabaseWorker(waitForLock);
      current = worker;
      setPlace(waitForLock ? 'takingOver' : 'opening');
      if (waitForLock) channel.postMessage({ kind: 'takeOver', from: tabId } satisfies TakeOver);
      worker.outcome.then(
        (outcome) => {
          if (worker !== current) return;
          if (outcome === 'heldElsewhere') {
            worker.terminate();
            setPlace('inAnotherTab', { moveHere: () => open(true) });
            return;
          }
          setPlace('here');
          resolve(createDbHandle(worker.backend, true));
        },
        (error: unknown) => {
          if (worker !== current) return;
          worker.terminate();
          setPlace('unavailable', { reason: String(error) });
          reject(error instanceof Error ? error : new Error(String(error)));
        },
      );
    };

    channel.onmessage = (event: MessageEvent<TakeOver>) => {
      if (event.data?.kind !== 'takeOver' || event.data.from === tabId || !current) return;
      const { place } = databaseTab.getState();
      if (place === 'here') {
        void current.close().then(() => setPlace('movedAway', { moveHere: takeBack }));
      } else if (place === 'takingOver') {
        // Another tab asked after this one: the last "use here" wins.
        current.terminate();
        setPlace('inAnotherTab', { moveHere: () => open(true) });
      }
    };
    open(takeBackAsked());
  });
}
