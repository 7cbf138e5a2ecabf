import { describe, expect, it, vi } from 'vitest';
import { getApiErrorMessage } from '@/account/api/errors';
import { useAuthStore } from '@/account/session/useAuthStore';
import { enqueueUpsert, flushQueuedOperations, pendingOperationCount, resetOutboxForBusinessSwitch, useSyncStore } from '@/account/sync';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { freshDevice, signInAs, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { getDb } from '../../../tests/unit/testDb';
import { deleteAccount, LocalCleanupError, pushUnsentOperations } from './accountDeletion';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let server: FakeSyncServer;
let accountNo = 0;
withFakeSyncServer((started) => (server = started));

const T = '2024-05-01T10:00:00.000Z';

// A signed-in device with a product and two operations the server has not had yet.
async function deviceWithUnsentWork(role = 'owner') {
  const owner = `del${++accountNo}@example.test`;
  const { businessId } = server.createAccount({ email: owner, password: 'secret123' });
  let email = owner;
  if (role !== 'owner') {
    email = `member${accountNo}@example.test`;
    server.createAccount({ email, password: 'secret123', businessId, role });
  }
  await freshDevice({ id: businessId });
  await (await getDb()).execute('INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['p1', businessId, 'Tea', T, T]);
  // Queued with a kept session only, so nothing is pushed yet.
  useAuthStore.setState({ accessToken: null, refreshToken: 'kept' });
  enqueueUpsert('products', 'p1', { id: 'p1', name: 'Tea' });
  enqueueUpsert('products', 'p2', { id: 'p2', name: 'Milk' });
  await flushQueuedOperations();
  useSyncStore.setState({ lastSyncVersion: '17' });
  const session = signInAs(server, email);
  return { businessId, userId: session.user.id };
}

const products = async () => (await getDb()).select('SELECT id FROM products');

describe('account deletion', () => {
  it('a wrong password changes nothing: still signed in, the outbox and the tables as they were', async () => {
    const { businessId, userId } = await deviceWithUnsentWork();
    const failure = await deleteAccount('wrong-one').catch((error: unknown) => error);
    expect(getApiErrorMessage(failure, 'failed')).toBe('Wrong password');
    expect(server.accounts.users.has(userId)).toBe(true);
    expect(useAuthStore.getState().isAuthenticated()).toBe(true);
    expect(useBusinessStore.getState().business?.id).toBe(businessId);
    expect(await pendingOperationCount()).toBe(2);
    expect(useSyncStore.getState().lastSyncVersion).toBe('17');
    expect(await products()).toHaveLength(1);
  });

  it('the right password removes the account, empties the outbox, wipes the tables and signs out; nothing more reaches the server', async () => {
    const { userId } = await deviceWithUnsentWork();
    await Promise.all([deleteAccount('secret123'), deleteAccount('secret123')]);
    expect(server.requestsTo('/users/me', 'DELETE')).toHaveLength(1);
    expect(server.accounts.users.has(userId)).toBe(false);
    expect(await pendingOperationCount()).toBe(0);
    expect(useSyncStore.getState()).toMatchObject({ pendingCount: 0, lastSyncVersion: '0' });
    expect(await products()).toEqual([]);
    expect(useAuthStore.getState()).toMatchObject({ accessToken: null, refreshToken: null, user: null });
    expect(useBusinessStore.getState().business).toBeNull();
    const sent = server.requests.length;
    await new Promise((resolve) => setTimeout(resolve, 1500));
    expect(server.requests.slice(sent)).toEqual([]);
    expect(server.requestsTo('/sync/push')).toEqual([]);
  });

  it('a failed local step does not stop the ones after it; the failure is reported once the account is gone', async () => {
    const { userId } = await deviceWithUnsentWork();
    await (await getDb()).execute("CREATE TRIGGER keep_products BEFORE DELETE ON products BEGIN SELECT RAISE(ABORT, 'held'); END");
    const failure = await deleteAccount('secret123').catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(LocalCleanupError);
    expect(String(failure)).toMatch(/products \(held\)/);
    expect(server.accounts.users.has(userId)).toBe(false);
    expect(await pendingOperationCount()).toBe(0);
    expect(useAuthStore.getState().refreshToken).toBeNull();
    expect(useBusinessStore.getState().business).toBeNull();
  });

  it('a member\'s unsent work is pushed first; what the server does not take is counted', async () => {
    const { businessId } = await deviceWithUnsentWork('cashier');
    expect(await pushUnsentOperations()).toBe(0);
    expect(server.accounts.businesses.get(businessId)!.log.all().map((op) => op.entityId)).toEqual(['p1', 'p2']);

    enqueueUpsert('products', 'p3', { id: 'p3', name: 'Sugar' });
    await flushQueuedOperations();
    server.fault({ path: '/sync/push', status: 503, times: 100 });
    const started = Date.now();
    expect(await pushUnsentOperations(1000)).toBe(1);
    expect(Date.now() - started).toBeLessThan(3000);
    // The push's retry would outlive the server.
    await resetOutboxForBusinessSwitch();
  });
});
