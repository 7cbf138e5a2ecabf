import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { cleanup, render } from '@testing-library/react';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { signInAs, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { CUSTOMER_ORDER_EVENT, SYNC_UPDATE_EVENT } from '@/account/sync';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useToastStore } from '@/app/ui/toast';
import { SessionNotificationsProvider } from './SessionNotificationsProvider';
import { initPushAndAnalytics } from './pushAndAnalytics';
import { NATIVE_PUSH_DELAYS_MS } from './pushRegistration';

let server: FakeSyncServer;
let accountNo = 0;
withFakeSyncServer((started) => (server = started));

const invoked: Array<[string, Record<string, unknown>]> = [];
function installShell(tokenAfterAttempts: number | null) {
  let attempts = 0;
  window.__VELMAR__ = {
    invoke: async (command, args = {}) => {
      invoked.push([command, args]);
      if (command === 'get_native_push_token') {
        attempts += 1;
        return tokenAfterAttempts !== null && attempts >= tokenAfterAttempts ? 'native-token' : null;
      }
      if (command === 'plugin:notification|is_permission_granted') return true;
      return null;
    },
    listen: async () => 1,
    unlisten: async () => undefined,
  };
}
const notifications = () => invoked.filter(([command]) => command === 'plugin:notification|notify').map(([, args]) => args.options);
const mount = () => render(<SessionNotificationsProvider>{null}</SessionNotificationsProvider>);

beforeEach(() => {
  invoked.length = 0;
  useToastStore.setState({ toasts: [] });
  signInAs(server, server.createAccount({ email: `push${++accountNo}@example.test`, password: 'secret123' }) && `push${accountNo}@example.test`);
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
  delete window.__VELMAR__;
  useAuthStore.getState().clearAuth();
});

describe('real-time notices', { timeout: 30_000 }, () => {
  it('a new customer order gives the toast and, on the desktop, a notification', async () => {
    installShell(null);
    mount();
    window.dispatchEvent(new CustomEvent(CUSTOMER_ORDER_EVENT, { detail: { orderNumber: 42, recipientName: 'Иванов' } }));
    expect(useToastStore.getState().toasts.map((t) => [t.type, t.message])).toEqual([['success', 'Новый заказ от клиента: 42 — Иванов']]);
    await vi.waitFor(() => expect(notifications()).toEqual([{ title: 'New order', body: 'Order #42 from Иванов' }]), { timeout: 10_000 });
  });

  it.each([
    [4, []],
    [5, [{ title: 'Velmar synced', body: '5 changes from another device' }]],
  ])('a sync announcement of %i operations', async (count, expected) => {
    installShell(null);
    mount();
    window.dispatchEvent(new CustomEvent(SYNC_UPDATE_EVENT, { detail: { operations: Array.from({ length: count }, () => ({})) } }));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(notifications()).toEqual(expected);
  });

  it('listens only while signed in', async () => {
    installShell(null);
    mount();
    useAuthStore.getState().clearAuth();
    await new Promise((resolve) => setTimeout(resolve, 0));
    window.dispatchEvent(new CustomEvent(CUSTOMER_ORDER_EVENT, { detail: { orderNumber: 1, recipientName: 'X' } }));
    expect(useToastStore.getState().toasts).toEqual([]);
  });
});

describe('push registration', { timeout: 30_000 }, () => {
  it('on the desktop sends no registration at all', async () => {
    installShell(1);
    mount();
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(invoked.filter(([command]) => command === 'get_native_push_token')).toEqual([]);
    expect(server.requestsTo('/notifications/token')).toHaveLength(0);
  });

  it.each([
    ['a token at the third attempt is registered once', 3, 3, 1],
    ['no token makes five attempts and registers nothing', null, 5, 0],
  ])('in an Android shell, %s', async (_name, tokenAt, attempts, registrations) => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    vi.spyOn(navigator, 'userAgent', 'get').mockReturnValue('Mozilla/5.0 (Linux; Android 14)');
    server.pushTokens.length = 0;
    installShell(tokenAt);
    mount();
    // Up to the last attempt only, so the registration request's own time-out is not run through.
    await vi.advanceTimersByTimeAsync(NATIVE_PUSH_DELAYS_MS.slice(0, attempts).reduce((sum, ms) => sum + ms, 0));
    vi.useRealTimers();
    await vi.waitFor(() => expect(invoked.filter(([c]) => c === 'get_native_push_token')).toHaveLength(attempts), { timeout: 10_000 });
    await vi.waitFor(() => expect(server.requestsTo('/notifications/token').map((r) => r.status)).toEqual(registrations ? [200] : []), { timeout: 10_000 });
    await vi.waitFor(() => expect(server.pushTokens.filter((t) => t.deviceId === useAuthStore.getState().deviceId)).toHaveLength(registrations), { timeout: 10_000 });
    if (registrations) expect(server.pushTokens.at(-1)).toMatchObject({ token: 'native-token', platform: 'android' });
  });
});

describe('push client', { timeout: 30_000 }, () => {
  it('stays off without a project configuration and never rejects', async () => {
    await expect(initPushAndAnalytics()).resolves.toEqual({ analytics: null, messaging: null });
  });
});
