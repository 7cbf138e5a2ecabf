import { setTimeout as realDelay } from 'node:timers/promises';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FaultRule } from '../../../tests/fake-sync-server/faults';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { signInAs, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useDbReadyStore } from '@/app/stores/useDbReadyStore';
import { runMigrations } from '@/db/migrations/runner';
import { outboxOperations } from '../../../tests/unit/signedInOutbox';
import { resetTestDb } from '../../../tests/unit/testDb';
import { resetOutboxForBusinessSwitch } from './businessSwitch';
import { enqueueUpsert, enqueueDelete } from './outbox';
import { flushQueuedOperations } from './queuedOperations';
import { runPush } from './push';
import { runPull } from './pull';
import { syncPersistence, useSyncStore } from './syncStore';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let server: FakeSyncServer;
let accountNo = 0;

withFakeSyncServer((started) => (server = started));
beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  useDbReadyStore.setState({ dbReady: true });
  await resetOutboxForBusinessSwitch();
  useSyncStore.setState({ syncErrors: [], status: 'offline', lastSyncAt: null });
  server.clearFaults();
  server.rejectOperations(undefined);
  server.requests.length = 0;
  // A business of its own per test, so its operation log starts empty.
  const email = `push${++accountNo}@example.test`;
  server.createAccount({ email, password: 'secret123' });
  signInAs(server, email);
});
afterEach(async () => {
  vi.useRealTimers();
  await idle();
});

const pushes = () => server.requestsTo('/sync/push', 'POST');
const pushedIds = () => pushes().map((r) => (r.body as { operations: { entityId: string }[] }).operations.map((op) => op.entityId));
function idle() {
  return vi.waitFor(() => expect(useSyncStore.getState().status).not.toBe('syncing'));
}
// Waits in real time until the n-th push has been answered. vi.waitFor moves the fake clock at every poll, so
// a back-off measured after it would start early by however many polls the answer took to arrive.
async function pushAnswered(n: number) {
  const deadline = performance.now() + 10_000;
  while (pushes().length < n || useSyncStore.getState().status === 'syncing') {
    if (performance.now() > deadline) throw new Error(`push ${n} was not answered within 10 s`);
    await realDelay(5);
  }
}
const outboxIds = async () => (await outboxOperations()).map((op) => op.entityId);
// Waits until the queued burst has reached the outbox and every push has ended.
async function drained() {
  await flushQueuedOperations();
  await vi.waitFor(() => expect(useSyncStore.getState().pendingCount).toBe(0));
  await idle();
}
const write = (id: string) => enqueueUpsert('products', id, { id, name: id });

describe('queueing', () => {
  it.each([
    { session: 'nobody signed in', signedOut: { accessToken: null, refreshToken: null }, queued: 0 },
    { session: 'only a refresh token stored', signedOut: { accessToken: null }, queued: 1 },
    { session: 'signed in', signedOut: {}, queued: 1 },
  ])('with $session queues $queued operation(s)', async ({ signedOut, queued }) => {
    useAuthStore.setState(signedOut);
    enqueueDelete('products', 'p1');
    await flushQueuedOperations();
    expect(await outboxIds()).toHaveLength(queued);
    expect(useSyncStore.getState().pendingCount).toBe(queued);
    await idle();
  });

  it('writes a burst to the outbox table in one transaction and keeps no operation in local storage', async () => {
    useAuthStore.setState({ accessToken: null, refreshToken: 'rt-stored' });
    const { getDb } = await import('../../../tests/unit/testDb');
    const db = await getDb();
    const transaction = vi.spyOn(db, 'transaction');
    for (let i = 0; i < 100; i++) write(`p${i}`);
    await flushQueuedOperations();
    expect(transaction).toHaveBeenCalledTimes(1);
    transaction.mockRestore();
    expect(await outboxIds()).toEqual(Array.from({ length: 100 }, (_, i) => `p${i}`));
    expect(useSyncStore.getState().pendingCount).toBe(100);
    syncPersistence.flush();
    expect(JSON.parse(localStorage.getItem('velmar-sync')!).state._pendingOps).toEqual([]);
  });
});

describe('runPush', () => {
  it.each([
    { burst: 'ten writes in one go', awaitBetween: false, expected: [['p0', 'p1', 'p2', 'p3', 'p4', 'p5', 'p6', 'p7', 'p8', 'p9']] },
    { burst: 'ten writes between statements', awaitBetween: true, expected: [['p0'], ['p1', 'p2', 'p3', 'p4', 'p5', 'p6', 'p7', 'p8', 'p9']] },
  ])('sends $burst in order', async ({ awaitBetween, expected }) => {
    for (let i = 0; i < 10; i++) {
      write(`p${i}`);
      if (awaitBetween) await Promise.resolve();
    }
    await drained();
    expect(pushedIds()).toEqual(expected);
  });

  it('sends at most 500 operations per push and continues with the rest', async () => {
    for (let i = 0; i < 1200; i++) write(`p${i}`);
    await drained();
    expect(pushedIds().map((ids) => ids.length)).toEqual([500, 500, 200]);
    expect(pushedIds().flat()).toEqual(Array.from({ length: 1200 }, (_, i) => `p${i}`));
  });

  it('retries after 1, 2, 4 and 8 s and starts again at 1 s after a success', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    server.fault({ method: 'POST', path: '/sync/push', status: 500, times: 4 });
    write('p1');
    await pushAnswered(1);
    for (const [n, delay] of [[2, 1000], [3, 2000], [4, 4000], [5, 8000]] as const) {
      await vi.advanceTimersByTimeAsync(delay - 1);
      expect(pushes()).toHaveLength(n - 1);
      await vi.advanceTimersByTimeAsync(1);
      await pushAnswered(n);
    }
    expect(useSyncStore.getState().pendingCount).toBe(0);
    server.fault({ method: 'POST', path: '/sync/push', status: 500, times: 1 });
    write('p2');
    await pushAnswered(6);
    await vi.advanceTimersByTimeAsync(999);
    expect(pushes()).toHaveLength(6);
    await vi.advanceTimersByTimeAsync(1);
    await pushAnswered(7);
  });

  it.each([
    ['seconds', '5'],
    ['an HTTP date', 'date'],
  ])('waits as long as Retry-After in %s asks, also when new writes come meanwhile', async (_name, given) => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] });
    const retryAfter = given === 'date' ? new Date(Date.now() + 5000).toUTCString() : given;
    server.fault({ method: 'POST', path: '/sync/push', status: 429, headers: { 'Retry-After': retryAfter }, times: 1 });
    write('p1');
    await vi.waitFor(() => expect(pushes()).toHaveLength(1));
    await idle();
    write('p2');
    await flushQueuedOperations();
    await vi.advanceTimersByTimeAsync(4000);
    expect(pushes()).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1100);
    await drained();
    expect(pushedIds()).toEqual([['p1'], ['p1', 'p2']]);
  });

  it('resolves false while a push runs, and keeps one retry timer for several failures', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    server.fault({ method: 'POST', path: '/sync/push', status: 503 });
    write('p1');
    await flushQueuedOperations();
    const first = runPush();
    await expect(runPush()).resolves.toBe(false);
    await expect(first).resolves.toBe(false);
    await expect(runPush()).resolves.toBe(false);
    const sent = pushes().length;
    await vi.advanceTimersByTimeAsync(1000);
    await vi.waitFor(() => expect(pushes()).toHaveLength(sent + 1));
  });

  it('keeps rejected operations for the user, also after a reload, and empties the batch', async () => {
    server.rejectOperations((op) => (op.entityId === 'bad' ? 'Validation failed: name' : null));
    write('good');
    write('bad');
    await drained();
    expect(useSyncStore.getState().syncErrors).toEqual([
      expect.objectContaining({ entity: 'products', entityId: 'bad', error: 'Validation failed: name', operation: 'upsert' }),
    ]);
    syncPersistence.flush();
    expect(JSON.parse(localStorage.getItem('velmar-sync')!).state.syncErrors).toHaveLength(1);
  });

  it('cuts the error list to the newest 50', async () => {
    server.rejectOperations(() => 'no');
    for (let i = 0; i < 60; i++) write(`p${i}`);
    await drained();
    const errors = useSyncStore.getState().syncErrors;
    expect(errors).toHaveLength(50);
    expect(errors[0].entityId).toBe('p10');
  });

  it('leaves the version to the pull', async () => {
    write('p1');
    await drained();
    expect(useSyncStore.getState().lastSyncVersion).toBe('0');
  });

  it('never sends the old business\'s operations after a switch', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    server.fault({ method: 'POST', path: '/sync/push', status: 500, times: 1 });
    write('old');
    await vi.waitFor(() => expect(pushes()).toHaveLength(1));
    await idle();
    write('queued-not-flushed');
    await resetOutboxForBusinessSwitch();
    await vi.advanceTimersByTimeAsync(60_000);
    expect(pushes()).toHaveLength(1);
    expect(useSyncStore.getState()).toMatchObject({ pendingCount: 0, lastSyncVersion: '0' });
    expect(await outboxIds()).toEqual([]);
  });
});

describe('runPull', () => {
  it('stores a changed version, keeps an unchanged one, and keeps it on failure', async () => {
    write('p1');
    await drained();
    const operations = await runPull();
    expect(operations.map((op) => op.entityId)).toEqual(['p1']);
    const { lastSyncVersion, lastSyncAt } = useSyncStore.getState();
    expect(lastSyncVersion).not.toBe('0');
    await runPull();
    expect(useSyncStore.getState()).toMatchObject({ lastSyncVersion, lastSyncAt, status: 'online' });
    server.fault({ path: '/sync/pull', status: 500, times: 1 });
    await expect(runPull()).resolves.toEqual([]);
    expect(useSyncStore.getState()).toMatchObject({ lastSyncVersion, status: 'error' });
    expect(server.requestsTo('/sync/pull').at(-1)?.query).toEqual({ since_version: lastSyncVersion });
  });
});

// What a captive portal or a proxy answers instead of the server.
type Answer = Omit<FaultRule, 'path' | 'method'>;

const NOT_THE_SERVER: [string, Answer[]][] = [
  ['an HTML page answered 200', [{ raw: '<html><body>Sign in to the Wi-Fi</body></html>' }]],
  ['an empty 200', [{ raw: '', headers: { 'Content-Type': 'application/json' } }]],
  ['a 204', [{ status: 204, raw: '' }]],
  ['JSON of another shape', [{ body: { ok: true }, status: 200 }]],
];

describe('answers that are not the sync server\'s', () => {
  it.each(NOT_THE_SERVER)('a push answered by %s keeps the outbox and fails', async (_name, faults) => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    for (const rule of faults) server.fault({ ...rule, method: 'POST', path: '/sync/push' });
    write('p1');
    await flushQueuedOperations();
    await vi.waitFor(() => expect(pushes()).toHaveLength(1));
    await idle();
    await expect(runPush()).resolves.toBe(false);
    expect(pushes()).toHaveLength(2);
    expect(useSyncStore.getState()).toMatchObject({ pendingCount: 1, status: 'error' });
    expect(await outboxIds()).toEqual(['p1']);
  });

  it.each<[string, Answer[]]>([
    ...NOT_THE_SERVER,
    ['a version that is an object', [{ status: 200, body: { operations: [], currentVersion: { v: 5 } } }]],
    ['a version that is not digits', [{ status: 200, body: { operations: [], currentVersion: '5&since_version=0#' } }]],
    ['a page that never ends', [{ endless: {} }]],
    ['a gzip-encoded page that never ends', [{ endless: { gzip: true } }]],
  ])('a pull answered by %s applies nothing, changes no version and fails', async (_name, faults) => {
    write('p1');
    await drained();
    await runPull();
    const { lastSyncVersion } = useSyncStore.getState();
    for (const rule of faults) server.fault({ ...rule, method: 'GET', path: '/sync/pull', times: 1 });
    const apply = vi.fn(() => Promise.resolve(true));
    await expect(runPull(apply)).resolves.toEqual([]);
    expect(apply).not.toHaveBeenCalled();
    expect(useSyncStore.getState()).toMatchObject({ lastSyncVersion, status: 'error' });
    await runPull();
    expect(server.requestsTo('/sync/pull').at(-1)?.query).toEqual({ since_version: lastSyncVersion });
  });

  it('pulls everything again when the stored version is none', async () => {
    useSyncStore.setState({ lastSyncVersion: '[object Object]' });
    await runPull();
    expect(server.requestsTo('/sync/pull').at(-1)?.query).toEqual({ since_version: '0' });
  });
});
