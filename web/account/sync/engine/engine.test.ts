import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { QueryClient } from '@tanstack/react-query';
import type { FakeSyncServer } from '../../../../tests/fake-sync-server/server';
import { freshDevice, signInAs, withFakeSyncServer } from '../../../../tests/fake-sync-server/clientSession';
import { getDb } from '../../../../tests/unit/testDb';
import { useAuthStore } from '@/account/session/useAuthStore';
import { FEATURE_INVALIDATION } from '@/app/features';
import { enqueueUpsert } from '../outbox';
import { flushQueuedOperations } from '../queuedOperations';
import { runPull } from '../pull';
import { useSyncStore } from '../syncStore';
import { applySyncOperations } from '../applySyncOperations';
import { connectWebSocket, disconnectWebSocket, isWebSocketConnected, SYNC_UPDATE_EVENT } from '../channel';
import { handleSyncAnnouncement } from './announcements';
import { applyWhenReady, pullUntilExhausted, resetVersionIfEmpty } from './initialSync';
import { reconcileWithChecksum } from './reconcile';
import { reuploadMarkKey, reuploadOnce } from './reupload';
import type { SyncOperation, SyncUpdateEvent } from '../types';

vi.mock('@/db/handle', () => import('../../../../tests/unit/testDb'));

const T = '2026-01-01T00:00:00.000Z';
let server: FakeSyncServer;
let accountNo = 0;
let businessId: string;
let email: string;

withFakeSyncServer((started) => (server = started));
beforeEach(async () => {
  email = `engine${++accountNo}@example.test`;
  businessId = server.createAccount({ email, password: 'secret123' }).businessId;
  await freshDevice({ id: businessId });
  signInAs(server, email);
  server.requests.length = 0;
  server.clearFaults();
  server.setPullPageSize(500);
});
afterEach(() => disconnectWebSocket());

const productOp = (id: string, extra: Record<string, unknown> = {}): SyncOperation => ({
  opId: `op-${id}-${accountNo}-${Math.random()}`,
  entity: 'products',
  entityId: id,
  operation: 'upsert',
  payload: { id, businessId, name: `Product ${id}`, createdAt: T, updatedAt: T, ...extra },
  clientTs: T,
});
const localIds = async (table = 'products') =>
  ((await (await getDb()).select<{ id: string }>(`SELECT id FROM ${table} ORDER BY id`)).map((r) => r.id));
async function settle() {
  await flushQueuedOperations();
  await vi.waitFor(() => expect(useSyncStore.getState().pendingCount).toBe(0));
  await vi.waitFor(() => expect(useSyncStore.getState().status).not.toBe('syncing'));
}

describe('versions', () => {
  it('skips no operation: another device\'s push between this device\'s pulls is fetched by the next pull', async () => {
    server.pushFromDevice(businessId, 'device-B', [productOp('x-from-b')]);
    enqueueUpsert('products', 'mine', productOp('mine').payload);
    await settle();
    await applySyncOperations(await runPull());
    expect(await localIds()).toEqual(['mine', 'x-from-b']);
  });

  it('pulls again after a full page and stops after a shorter one', async () => {
    server.setPullPageSize(5);
    server.pushFromDevice(businessId, 'device-B', Array.from({ length: 9 }, (_, i) => productOp(`p${i}`)));
    const { PULL_PAGE_FULL } = await import('../pull');
    expect(PULL_PAGE_FULL).toBe(500);
    server.setPullPageSize(500);
    server.pushFromDevice(businessId, 'device-B', Array.from({ length: 491 }, (_, i) => productOp(`q${i}`)));
    server.pushFromDevice(businessId, 'device-B', Array.from({ length: 499 }, (_, i) => productOp(`r${i}`)));
    await pullUntilExhausted();
    expect(server.requestsTo('/sync/pull').map((r) => r.query.since_version)).toEqual(['0', '500']);
    expect(await localIds()).toHaveLength(999);
  });

  it('moves the version past a page only once the page is applied', async () => {
    server.pushFromDevice(businessId, 'device-B', [productOp('p1'), productOp('p2')]);
    const db = await getDb();
    const versionsWhileApplying: string[] = [];
    const transaction = db.transaction.bind(db);
    const spy = vi.spyOn(db, 'transaction').mockImplementation((work, options) => {
      versionsWhileApplying.push(useSyncStore.getState().lastSyncVersion);
      return transaction(work, options);
    });
    await pullUntilExhausted();
    spy.mockRestore();
    // Closed while applying, the device pulls the same page again.
    expect(versionsWhileApplying).toEqual(['0']);
    expect(useSyncStore.getState().lastSyncVersion).toBe('2');
    expect(await localIds()).toEqual(['p1', 'p2']);
  });

  it('keeps the version before a page whose transaction failed, so the next pull brings the page again', async () => {
    server.pushFromDevice(businessId, 'device-B', [productOp('p1')]);
    const db = await getDb();
    // As the shell answers when the connection held for the transaction was let go meanwhile.
    const spy = vi.spyOn(db, 'transaction').mockRejectedValueOnce(new Error('the transaction t1 has already ended'));
    expect(await runPull(applyWhenReady)).toEqual([]);
    expect(useSyncStore.getState()).toMatchObject({ lastSyncVersion: '0', status: 'error' });
    expect(await runPull(applyWhenReady)).toHaveLength(1);
    spy.mockRestore();
    expect(useSyncStore.getState().lastSyncVersion).toBe('1');
    expect(await localIds()).toEqual(['p1']);
  });

  it('pulls everything again when the local catalogue is empty', async () => {
    useSyncStore.setState({ lastSyncVersion: '42' });
    await resetVersionIfEmpty();
    expect(useSyncStore.getState().lastSyncVersion).toBe('0');
    await applySyncOperations([productOp('p1')]);
    useSyncStore.setState({ lastSyncVersion: '42' });
    await resetVersionIfEmpty();
    expect(useSyncStore.getState().lastSyncVersion).toBe('42');
  });

  it('keeps a row whose local change waits in the outbox', async () => {
    await applySyncOperations([productOp('p1', { name: 'old' })]);
    await useSyncStore.getState().enqueuePush({ entity: 'products', entityId: 'p1', operation: 'upsert', payload: { id: 'p1', name: 'local edit' }, clientTs: T });
    await (await getDb()).execute("UPDATE products SET name = 'local edit' WHERE id = 'p1'");
    await applySyncOperations([productOp('p1', { name: 'pulled' }), productOp('p2')]);
    expect(await (await getDb()).select('SELECT id, name FROM products ORDER BY id')).toEqual([
      { id: 'p1', name: 'local edit' },
      { id: 'p2', name: 'Product p2' },
    ]);
  });

  it('keeps another device\'s change to a row whose local change waits, after its own push comes back', async () => {
    const db = await getDb();
    server.pushFromDevice(businessId, 'device-B', [productOp('p1', { name: 'old' })]);
    await applySyncOperations(await runPull());
    await db.execute("UPDATE products SET name = 'local edit' WHERE id = 'p1'");
    await useSyncStore.getState().enqueuePush({ entity: 'products', entityId: 'p1', operation: 'upsert', payload: { id: 'p1', name: 'local edit' }, clientTs: T });
    server.pushFromDevice(businessId, 'device-B', [
      { opId: `b-desc-${accountNo}`, entity: 'products', entityId: 'p1', operation: 'upsert', payload: { id: 'p1', description: 'from B' }, clientTs: T },
    ]);
    await applySyncOperations(await runPull());
    expect(await useSyncStore.getState().runPush()).toBe(true);
    // This pull brings back the device's own push only; B's change is behind the stored version by now.
    await applySyncOperations(await runPull());
    expect(await db.select("SELECT name, description FROM products WHERE id = 'p1'")).toEqual([
      { name: 'local edit', description: 'from B' },
    ]);
  });
});

describe('announcements', () => {
  it('applies the announced operations, pulls from the stored version and invalidates the changed keys', async () => {
    const queryClient = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity } } });
    const cached = ['products', 'stock_levels', 'supply_contracts', 'supply_schedules', 'supply_debt', 'supply_payments', 'dashboard-stats-x', 'dashboard-top', 'dashboard-crm-debt', 'dashboard-period-7', 'pos_session_open'];
    for (const key of cached) queryClient.setQueryData([key, businessId], []);
    // An operation the channel never announced to this device: the pull after the announcement brings it.
    server.pushFromDevice(businessId, 'device-C', [productOp('missed')]);
    const level: SyncOperation = {
      opId: 'lvl', entity: 'stock_levels', entityId: 'announced:w', operation: 'delete', payload: { id: 'announced:w' }, clientTs: T,
    };
    await handleSyncAnnouncement(queryClient, { senderDeviceId: 'device-B', currentVersion: 7, operations: [productOp('announced'), level] }, FEATURE_INVALIDATION);
    expect(await localIds()).toEqual(['announced', 'missed']);
    expect(server.requestsTo('/sync/pull').map((r) => r.query.since_version)).toEqual(['0']);
    const stale = cached.filter((key) => queryClient.getQueryState([key, businessId])?.isInvalidated);
    expect(stale).toEqual(cached.filter((key) => key !== 'pos_session_open'));
  });

  it('does nothing for an empty announcement', async () => {
    await handleSyncAnnouncement(new QueryClient(), { senderDeviceId: 'device-B', currentVersion: 1, operations: [] }, FEATURE_INVALIDATION);
    expect(server.requestsTo('/sync/pull')).toHaveLength(0);
  });
});

describe('reconciliation', () => {
  const T2 = T;
  async function seedLocal() {
    const db = await getDb();
    await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('other', 'Other', 'retail', ?, ?)", [T2, T2]);
    for (const [id, owner] of [['kept', businessId], ['orphan1', businessId], ['orphan2', businessId], ['pending', businessId], ['rejected', businessId], ['foreign', 'other']]) {
      await db.execute('INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', [id, owner, id, T2, T2]);
    }
    server.pushFromDevice(businessId, 'device-B', [productOp('kept')]);
  }

  it('deletes only the current business\'s rows that the server lacks, sparing rejected ones', async () => {
    await seedLocal();
    useSyncStore.setState({ syncErrors: [{ entity: 'products', entityId: 'rejected', error: 'no', at: T }] });
    const log = vi.spyOn(console, 'log').mockImplementation(() => undefined);
    expect(await reconcileWithChecksum()).toEqual([{ entity: 'products', removed: 3 }]);
    log.mockRestore();
    expect(await localIds()).toEqual(['foreign', 'kept', 'rejected']);
  });

  it('keeps a row written and pushed while the server\'s list was on its way', async () => {
    // The server made its list before the new row's push reached it.
    server.fault({ method: 'GET', path: '/sync/checksum', status: 200, delayMs: 300, body: { entities: [{ entity: 'products', scoped: true, ids: [] }] } });
    const reconciled = reconcileWithChecksum();
    await vi.waitFor(() => expect(server.requestsTo('/sync/checksum')).toHaveLength(1));
    await (await getDb()).execute('INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['new', businessId, 'New', T, T]);
    enqueueUpsert('products', 'new', productOp('new').payload);
    await settle();
    expect(server.requestsTo('/sync/push')).toHaveLength(1);
    await reconciled;
    expect(await localIds()).toEqual(['new']);
  });

  it('does nothing while operations wait in the outbox', async () => {
    await seedLocal();
    await useSyncStore.getState().enqueuePush({ entity: 'products', entityId: 'pending', operation: 'upsert', payload: { id: 'pending' }, clientTs: T });
    expect(await reconcileWithChecksum()).toEqual([]);
    expect(await localIds()).toHaveLength(6);
    expect(server.requestsTo('/sync/checksum')).toHaveLength(0);
  });

  it('reads every synced table of the schema', async () => {
    const { SYNC_ENTITY_ORDER } = await import('../entities');
    const { listLocalEntityIds } = await import('./reconcile');
    for (const entity of SYNC_ENTITY_ORDER) await expect(listLocalEntityIds(entity, businessId)).resolves.toEqual([]);
  });
});

describe('re-upload', () => {
  it('queues the unsynced tables once per business and marks it, also when they are empty', async () => {
    const db = await getDb();
    await db.execute("INSERT INTO cargo_vehicles (id, business_id, name, plate, created_at, updated_at) VALUES ('v1', ?, 'Van', 'A1', ?, ?)", [businessId, T, T]);
    vi.spyOn(console, 'log').mockImplementation(() => undefined);
    await reuploadOnce(businessId);
    expect(localStorage.getItem(reuploadMarkKey(businessId))).toBe('1');
    const pushed = server.requestsTo('/sync/push').flatMap((r) => (r.body as { operations: { entityId: string }[] }).operations);
    expect(pushed.map((op) => op.entityId)).toEqual(['v1']);
    await reuploadOnce(businessId);
    expect(server.requestsTo('/sync/push')).toHaveLength(1);
    const empty = `empty-${accountNo}`;
    await reuploadOnce(empty);
    expect(localStorage.getItem(reuploadMarkKey(empty))).toBe('1');
    expect(server.requestsTo('/sync/push')).toHaveLength(1);
    vi.restoreAllMocks();
  });
});

describe('real-time channel', () => {
  it('joins the business, relays other devices\' updates and ignores its own', async () => {
    const updates: SyncUpdateEvent[] = [];
    const onUpdate = (event: Event) => updates.push((event as CustomEvent<SyncUpdateEvent>).detail);
    window.addEventListener(SYNC_UPDATE_EVENT, onUpdate);
    connectWebSocket();
    await vi.waitFor(() => expect(isWebSocketConnected()).toBe(true));
    await vi.waitFor(() => expect(useSyncStore.getState().status).toBe('online'));
    // joining is asynchronous on the server side
    await new Promise((resolve) => setTimeout(resolve, 50));
    server.pushFromDevice(businessId, useAuthStore.getState().deviceId, [productOp('own')]);
    server.pushFromDevice(businessId, 'device-B', [productOp('theirs')]);
    await vi.waitFor(() => expect(updates).toHaveLength(1));
    window.removeEventListener(SYNC_UPDATE_EVENT, onUpdate);
    expect(updates[0].operations.map((op) => op.entityId)).toEqual(['theirs']);
    expect(useSyncStore.getState().lastSyncVersion).toBe('0');
  });

  it('sends the token held at each reconnection', async () => {
    connectWebSocket();
    await vi.waitFor(() => expect(isWebSocketConnected()).toBe(true));
    const fresh = server.signIn(email);
    useAuthStore.getState().setTokens(fresh.accessToken, fresh.refreshToken);
    const joins: string[] = [];
    const seen = new Promise<void>((resolve) => {
      server.onJoin = (token) => {
        joins.push(token);
        resolve();
      };
    });
    server.dropChannels();
    await seen;
    expect(joins).toEqual([fresh.accessToken]);
  });

  it('relays customer orders, warnings and terms updates as window events', async () => {
    const seen: string[] = [];
    const names = ['velmar:customer_order', 'velmar:admin_warning', 'velmar:terms_updated'];
    const listener = (event: Event) => seen.push(event.type);
    names.forEach((name) => window.addEventListener(name, listener));
    connectWebSocket();
    await vi.waitFor(() => expect(isWebSocketConnected()).toBe(true));
    await new Promise((resolve) => setTimeout(resolve, 50));
    server.emitToBusiness(businessId, 'customer:new_order', { id: 'o1' });
    server.emitToBusiness(businessId, 'admin:warning', { title: 'x' });
    server.emitToBusiness(businessId, 'legal:terms_updated');
    await vi.waitFor(() => expect(seen).toHaveLength(3));
    names.forEach((name) => window.removeEventListener(name, listener));
    expect(seen).toEqual(names);
  });

  it('stays closed without a token and goes offline when closed', () => {
    useAuthStore.setState({ accessToken: null });
    connectWebSocket();
    expect(isWebSocketConnected()).toBe(false);
    disconnectWebSocket();
    expect(useSyncStore.getState().status).toBe('offline');
  });
});

