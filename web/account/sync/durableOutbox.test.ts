import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { apiClient } from '@/account/api/apiClient';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { freshDevice, signInAs, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { outboxOperations } from '../../../tests/unit/signedInOutbox';
import { getDb } from '../../../tests/unit/testDb';
import { reconcileWithChecksum } from './engine/reconcile';
import { openOutbox } from './openOutbox';
import { flushQueuedOperations } from './queuedOperations';
import { runPush } from './push';
import { useSyncStore } from './syncStore';
import { runInWriteScope } from './writeScope';
import type { SyncOperation } from './types';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const T = '2026-01-01T00:00:00.000Z';
let server: FakeSyncServer;
let accountNo = 0;
let businessId: string;

withFakeSyncServer((started) => (server = started));
beforeEach(async () => {
  const email = `durable${++accountNo}@example.test`;
  businessId = server.createAccount({ email, password: 'secret123' }).businessId;
  await freshDevice({ id: businessId });
  signInAs(server, email);
  // Queued but not pushed until a test gives the access token back.
  useAuthStore.setState({ accessToken: null });
  server.requests.length = 0;
});
afterEach(() => vi.restoreAllMocks());

const db = () => getDb();
const productIds = async () => (await (await db()).select<{ id: string }>('SELECT id FROM products ORDER BY id')).map((row) => row.id);
const marks = async () =>
  (await (await db()).select<{ entity: string; entity_id: string }>('SELECT entity, entity_id FROM sync_unconfirmed ORDER BY entity, entity_id')).map(
    (row) => `${row.entity}/${row.entity_id}`,
  );
const pushes = () => server.requestsTo('/sync/push', 'POST');

async function saveProduct(id: string): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute('INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', [id, businessId, id, T, T]);
    held.upsert('products', id, { id, business_id: businessId, name: id, created_at: T, updated_at: T });
  });
}

async function signedInAgain(): Promise<void> {
  useAuthStore.setState({ accessToken: server.signIn(useAuthStore.getState().user!.email).accessToken });
  await runPush();
  await vi.waitFor(() => expect(useSyncStore.getState().status).not.toBe('syncing'));
}

describe('a write and its operations', () => {
  it('commit together: the outbox holds nothing before the commit, both after it, neither after a rollback', async () => {
    let insideBeforeCommit = -1;
    await runInWriteScope(undefined, async ({ tx, held }) => {
      await tx.execute('INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['kept', businessId, 'k', T, T]);
      held.upsert('products', 'kept', { id: 'kept' });
      [{ n: insideBeforeCommit }] = await tx.select<{ n: number }>('SELECT COUNT(*) AS n FROM sync_outbox');
    });
    expect(insideBeforeCommit).toBe(0);
    await expect(
      runInWriteScope(undefined, async ({ tx, held }) => {
        await tx.execute('INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['lost', businessId, 'l', T, T]);
        held.upsert('products', 'lost', { id: 'lost' });
        throw new Error('the sale failed');
      }),
    ).rejects.toThrow('the sale failed');
    expect(await productIds()).toEqual(['kept']);
    expect((await outboxOperations()).map((op) => op.entityId)).toEqual(['kept']);
    expect(await marks()).toEqual(['products/kept']);
    expect(useSyncStore.getState().pendingCount).toBe(1);
  });

  it('that cannot be queued fails with a clear message and leaves no row behind', async () => {
    await (await db()).execute('DROP TABLE sync_outbox');
    await expect(saveProduct('p1')).rejects.toThrow(/не удалось поставить в очередь синхронизации.*no such table: sync_outbox/);
    expect(await productIds()).toEqual([]);
    expect(useSyncStore.getState().pendingCount).toBe(0);
  });

  it('queues nothing and writes no mark while nobody is signed in', async () => {
    useAuthStore.getState().clearAuth();
    await saveProduct('p1');
    expect(await productIds()).toEqual(['p1']);
    expect(await outboxOperations()).toEqual([]);
    expect(await marks()).toEqual([]);
  });
});

describe('the push', () => {
  it('deletes the operations the server acknowledged and confirms their rows; a refused row stays marked', async () => {
    server.rejectOperations((op) => (op.entityId === 'bad' ? 'Validation failed' : null));
    await saveProduct('good');
    await saveProduct('bad');
    await saveProduct('waiting');
    await signedInAgain();
    expect(await outboxOperations()).toEqual([]);
    expect(await marks()).toEqual(['products/bad']);
    server.rejectOperations(undefined);
  });

  it.each([
    ['a truncated answer', { raw: '{"serverVersion": 7, "resu', headers: { 'Content-Type': 'application/json' } }],
    ['a time-out', { hang: true }],
    ['a server error', { status: 502 }],
  ])('keeps every operation after %s', async (_name, fault) => {
    vi.spyOn(apiClient.defaults, 'timeout', 'get').mockReturnValue(300);
    server.fault({ method: 'POST', path: '/sync/push', ...fault });
    await saveProduct('p1');
    await saveProduct('p2');
    await signedInAgain();
    await vi.waitFor(() => expect(pushes()).toHaveLength(1));
    await vi.waitFor(() => expect(useSyncStore.getState().status).toBe('error'));
    expect((await outboxOperations()).map((op) => op.entityId)).toEqual(['p1', 'p2']);
    expect(await marks()).toEqual(['products/p1', 'products/p2']);
    server.clearFaults();
  });
});

describe('an outbox kept in local storage by an older build', () => {
  const legacy: SyncOperation[] = ['a', 'b', 'c'].map((id) => ({
    opId: `legacy-${id}`,
    entity: 'products',
    entityId: id,
    operation: 'upsert',
    payload: { id, name: id },
    clientTs: T,
  }));

  it('is carried over into the table once, in order and with its ids, and leaves local storage', async () => {
    useSyncStore.setState({ legacyOutbox: legacy, pendingCount: 3 });
    await openOutbox();
    // Local storage was not written before a crash: the same list comes back at the next start.
    useSyncStore.setState({ legacyOutbox: legacy });
    await openOutbox();
    expect(await outboxOperations()).toEqual(legacy);
    expect(useSyncStore.getState()).toMatchObject({ legacyOutbox: [], pendingCount: 3 });
    expect(await marks()).toEqual(['products/a', 'products/b', 'products/c']);
  });
});

describe('reconciliation', () => {
  const checksum = (ids: string[]) => ({
    method: 'GET',
    path: '/sync/checksum',
    status: 200,
    body: { entities: [{ entity: 'products', scoped: true, ids }] },
  });

  it('deletes only confirmed rows the server lacks, and queues the unconfirmed ones again', async () => {
    const handle = await db();
    for (const id of ['confirmed-gone', 'confirmed-kept', 'unsent']) {
      await handle.execute('INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', [id, businessId, id, T, T]);
    }
    // Written here, its operation lost before it reached the server; and a delete lost the same way.
    await handle.execute("INSERT INTO sync_unconfirmed (entity, entity_id, seq) VALUES ('products', 'unsent', 1), ('products', 'deleted-here', 2)");
    useAuthStore.setState({ accessToken: server.signIn(useAuthStore.getState().user!.email).accessToken });
    server.fault(checksum(['confirmed-kept', 'deleted-here']));
    vi.spyOn(console, 'log').mockImplementation(() => undefined);
    await reconcileWithChecksum();
    expect(await productIds()).toEqual(['confirmed-kept', 'unsent']);
    await flushQueuedOperations();
    await vi.waitFor(() => expect(pushes()).toHaveLength(1));
    const sent = (pushes()[0].body as { operations: SyncOperation[] }).operations;
    expect(sent.map((op) => [op.operation, op.entityId])).toEqual([
      ['upsert', 'unsent'],
      ['delete', 'deleted-here'],
    ]);
    expect(sent[0].payload).toMatchObject({ id: 'unsent', businessId, name: 'unsent' });
    await vi.waitFor(async () => expect(await marks()).toEqual([]));
    expect(useBusinessStore.getState().business?.id).toBe(businessId);
  });
});
