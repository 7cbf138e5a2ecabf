import { beforeAll, beforeEach, expect, it, vi } from 'vitest';
import { renderHook, act } from '@testing-library/react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import type { ReactNode } from 'react';
import type { FakeSyncServer } from '../../../../tests/fake-sync-server/server';
import { freshDevice, signInAs, withFakeSyncServer } from '../../../../tests/fake-sync-server/clientSession';
import { getDb } from '../../../../tests/unit/testDb';
import { eventually } from '../../../../tests/e2e/support/eventually';
import { useAuthStore } from '@/account/session/useAuthStore';
import { FEATURE_INVALIDATION } from '@/app/features';
import { isWebSocketConnected } from '../channel';
import { useSyncStore } from '../syncStore';
import { SYNC_POLL_INTERVAL_MS, useSyncEngine } from './useSyncEngine';

vi.mock('@/db/handle', () => import('../../../../tests/unit/testDb'));

const T = '2026-01-01T00:00:00.000Z';
let server: FakeSyncServer;
let businessId: string;
const EMAIL = 'hook@example.test';

withFakeSyncServer((started) => (server = started));
beforeAll(() => {
  businessId = server.createAccount({ email: EMAIL, password: 'secret123' }).businessId;
});
beforeEach(async () => {
  await freshDevice({ id: businessId });
  useAuthStore.getState().clearAuth();
});

function renderEngine() {
  const queryClient = new QueryClient();
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={queryClient}>{children}</QueryClientProvider>;
  return renderHook(() => useSyncEngine(FEATURE_INVALIDATION), { wrapper });
}

it('at the first token opens the channel, pulls, pushes what waited and reconciles; without it closes the channel', async () => {
  server.pushFromDevice(businessId, 'device-B', [
    { opId: 'b1', entity: 'warehouses', entityId: 'w-b', operation: 'upsert', payload: { id: 'w-b', businessId, name: 'From B', createdAt: T, updatedAt: T }, clientTs: T },
  ]);
  await useSyncStore.getState().enqueuePush({ entity: 'warehouses', entityId: 'w-mine', operation: 'delete', payload: { id: 'w-mine' }, clientTs: T });
  const view = renderEngine();
  expect(server.requestsTo('/sync/pull')).toHaveLength(0);
  act(() => {
    signInAs(server, EMAIL);
  });
  await vi.waitFor(() => expect(isWebSocketConnected()).toBe(true));
  await vi.waitFor(async () => expect(await (await getDb()).select('SELECT name FROM warehouses')).toEqual([{ name: 'From B' }]));
  await vi.waitFor(() => expect(useSyncStore.getState().pendingCount).toBe(0));
  await vi.waitFor(() => expect(server.requestsTo('/sync/checksum')).toHaveLength(1));
  expect(localStorage.getItem(`velmar-reupload-cargo-crm-inventory-supply-v3:${businessId}`)).toBe('1');

  // A token refresh does not start the initial sync again.
  const fresh = server.signIn(EMAIL);
  act(() => useAuthStore.getState().setTokens(fresh.accessToken, fresh.refreshToken));
  await new Promise((resolve) => setTimeout(resolve, 50));
  expect(server.requestsTo('/sync/checksum')).toHaveLength(1);

  act(() => useAuthStore.getState().clearAuth());
  expect(isWebSocketConnected()).toBe(false);
  expect(useSyncStore.getState().status).toBe('offline');
  view.unmount();
});

it('pulls what was announced while away when the channel reconnects and when the browser is online again', async () => {
  const view = renderEngine();
  act(() => {
    signInAs(server, EMAIL);
  });
  await vi.waitFor(() => expect(isWebSocketConnected()).toBe(true), { timeout: 10_000 });
  await vi.waitFor(() => expect(server.requestsTo('/sync/checksum')).toHaveLength(1), { timeout: 10_000 });
  const warehouse = (id: string, name: string) => ({
    opId: id, entity: 'warehouses', entityId: id, operation: 'upsert' as const, payload: { id, businessId, name, createdAt: T, updatedAt: T }, clientTs: T,
  });
  const names = async () => (await (await getDb()).select<{ name: string }>('SELECT name FROM warehouses')).map((row) => row.name);

  // A network drop: the announcement goes to no one, the channel comes back by itself.
  server.dropChannels();
  server.pushFromDevice(businessId, 'device-B', [warehouse('w-drop', 'While reconnecting')]);
  await vi.waitFor(async () => expect(await names()).toContain('While reconnecting'), { timeout: 15_000 });

  // The channel stays down; the browser reports it is online again.
  server.setChannelDown(true);
  await vi.waitFor(() => expect(isWebSocketConnected()).toBe(false), { timeout: 10_000 });
  server.pushFromDevice(businessId, 'device-B', [warehouse('w-offline', 'While offline')]);
  act(() => {
    window.dispatchEvent(new Event('online'));
  });
  await vi.waitFor(async () => expect(await names()).toContain('While offline'), { timeout: 10_000 });

  server.setChannelDown(false);
  act(() => useAuthStore.getState().clearAuth());
  view.unmount();
}, 60_000);

it('pulls each minute while the channel is down, and a page it could not write comes again the next minute', async () => {
  vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
  server.setChannelDown(true);
  const view = renderEngine();
  try {
    act(() => {
      signInAs(server, EMAIL);
    });
    await eventually(async () => expect(server.requestsTo('/sync/checksum')).toHaveLength(1));
    server.pushFromDevice(businessId, 'device-B', [
      { opId: 'polled', entity: 'warehouses', entityId: 'w-polled', operation: 'upsert', payload: { id: 'w-polled', businessId, name: 'Polled', createdAt: T, updatedAt: T }, clientTs: T },
    ]);
    const version = useSyncStore.getState().lastSyncVersion;
    const pulls = () => server.requestsTo('/sync/pull').length;
    const names = async () => (await (await getDb()).select<{ name: string }>('SELECT name FROM warehouses')).map((row) => row.name);
    const pollOnce = async () => {
      const before = pulls();
      await act(() => vi.advanceTimersByTimeAsync(SYNC_POLL_INTERVAL_MS));
      await eventually(async () => expect(useSyncStore.getState().status).not.toBe('syncing'));
      expect(pulls()).toBe(before + 1);
    };

    // As the shell answers when the connection held for the page's transaction was let go meanwhile.
    vi.spyOn(await getDb(), 'transaction').mockRejectedValueOnce(new Error('the transaction t1 has already ended'));
    await pollOnce();
    expect(await names()).not.toContain('Polled');
    expect(useSyncStore.getState()).toMatchObject({ status: 'error', lastSyncVersion: version });

    await pollOnce();
    expect(await names()).toContain('Polled');
    expect(useSyncStore.getState().lastSyncVersion).not.toBe(version);
  } finally {
    vi.restoreAllMocks();
    vi.useRealTimers();
    server.setChannelDown(false);
    act(() => useAuthStore.getState().clearAuth());
    view.unmount();
  }
}, 30_000);
