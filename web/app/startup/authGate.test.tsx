import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, render, screen } from '@testing-library/react';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { signInAs, useFakeServer, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { BUSINESS_BLOCKED_BODY } from '../../../tests/fake-sync-server/faults';
import { TOKEN_REFRESH_GIVE_UP_MS } from '@/account/api/refreshRequest';
import { apiClient } from '@/account/api/apiClient';
import { BUSINESS_BLOCKED_EVENT } from '@/account/api/errors';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useDbReadyStore } from '@/app/stores/useDbReadyStore';
import { useToastStore } from '@/app/ui/toast';
import { runMigrations } from '@/db/migrations/runner';
import { resetTestDb } from '../../../tests/unit/testDb';
import { AuthGate } from './AuthGate';
import { BusinessBlockedListener } from './BusinessBlockedListener';

let server: FakeSyncServer;
const EMAIL = 'owner@example.test';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

withFakeSyncServer((started) => (server = started));
beforeAll(() => {
  server.createAccount({ email: EMAIL, password: 'secret123' });
});
// The database a start finds: open and migrated, where the session keeps its refresh token.
beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  useDbReadyStore.setState({ dbReady: true });
  useToastStore.setState({ toasts: [] });
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

// A stored session as a restart finds it: refresh token and user, no access token.
function storedSession() {
  const session = signInAs(server, EMAIL);
  useAuthStore.setState({ accessToken: null, hasHydrated: true });
  return session;
}

function startApp() {
  render(
    <BusinessBlockedListener>
      <AuthGate>
        <p data-testid="screens">screens</p>
      </AuthGate>
    </BusinessBlockedListener>,
  );
}

const gateOpens = () => vi.waitFor(() => expect(screen.getAllByTestId('screens').length).toBeGreaterThan(0), { timeout: 5000 });

describe('AuthGate at start', () => {
  it('opens at once without a stored refresh token and asks the server nothing', async () => {
    useAuthStore.getState().clearAuth();
    useAuthStore.setState({ hasHydrated: true });
    startApp();
    expect(screen.getByTestId('screens')).toBeTruthy();
    expect(server.requestsTo('/auth/refresh')).toHaveLength(0);
  });

  it('holds the screens back until the stored session has been read', () => {
    useAuthStore.setState({ hasHydrated: false, accessToken: null, refreshToken: 'rt' });
    startApp();
    expect(screen.getByTestId('auth-gate-spinner')).toBeTruthy();
  });

  it('exchanges the stored refresh token once and keeps the rotated pair', async () => {
    const stored = storedSession();
    startApp();
    startApp();
    await gateOpens();
    const { accessToken, refreshToken } = useAuthStore.getState();
    expect(accessToken).not.toBeNull();
    expect(refreshToken).not.toBe(stored.refreshToken);
    expect(server.requestsTo('/auth/refresh')).toHaveLength(1);
  });

  it('shares a refresh the server client already started for the same token', async () => {
    storedSession();
    server.fault({ method: 'POST', path: '/auth/refresh', delayMs: 150, times: 1 });
    const request = apiClient.get('/businesses/me/modules');
    await vi.waitFor(() => expect(server.requestsTo('/auth/refresh')).toHaveLength(1));
    startApp();
    await gateOpens();
    await expect(request).resolves.toMatchObject({ status: 200 });
    expect(server.requestsTo('/auth/refresh')).toHaveLength(1);
    expect(useAuthStore.getState().accessToken).not.toBeNull();
  });

  it('401: the session is cleared and the gate opens', async () => {
    storedSession();
    server.fault({ method: 'POST', path: '/auth/refresh', status: 401, times: 1 });
    startApp();
    await gateOpens();
    expect(useAuthStore.getState().refreshToken).toBeNull();
    expect(useAuthStore.getState().user).toBeNull();
  });

  it('401 after the user signed in meanwhile keeps the new session', async () => {
    storedSession();
    server.fault({ method: 'POST', path: '/auth/refresh', status: 401, times: 1, delayMs: 150 });
    startApp();
    const fresh = server.signIn(EMAIL);
    act(() => useAuthStore.getState().setAuth(fresh));
    await gateOpens();
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(useAuthStore.getState().refreshToken).toBe(fresh.refreshToken);
  });

  it('no network: the gate opens, the refresh token stays, no access token', async () => {
    const stored = storedSession();
    localStorage.setItem('velmar_server_url', 'http://127.0.0.1:9/api/v1');
    try {
      startApp();
      await gateOpens();
    } finally {
      useFakeServer(server);
    }
    expect(useAuthStore.getState().refreshToken).toBe(stored.refreshToken);
    expect(useAuthStore.getState().accessToken).toBeNull();
    expect(useAuthStore.getState().isAuthenticated()).toBe(false);
  });

  it('a remount after the session was kept (the error boundary retry) opens at once and asks nothing again', async () => {
    const stored = storedSession();
    server.fault({ method: 'POST', path: '/auth/refresh', status: 503, times: 1 });
    startApp();
    await gateOpens();
    cleanup();
    startApp();
    expect(screen.getByTestId('screens')).toBeTruthy();
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(server.requestsTo('/auth/refresh')).toHaveLength(1);
    expect(useAuthStore.getState().refreshToken).toBe(stored.refreshToken);
  });

  it('a server that never answers: the gate opens after the give-up time and the session stays', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const stored = storedSession();
    server.fault({ method: 'POST', path: '/auth/refresh', hang: true, times: 1 });
    startApp();
    await vi.waitFor(() => expect(server.requestsTo('/auth/refresh')).toHaveLength(1));
    expect(screen.queryByTestId('screens')).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(TOKEN_REFRESH_GIVE_UP_MS));
    vi.useRealTimers();
    await gateOpens();
    expect(useAuthStore.getState().refreshToken).toBe(stored.refreshToken);
  });

  it('BUSINESS_BLOCKED: one event, one 6-second error toast with the server message, session cleared', async () => {
    storedSession();
    server.fault({ method: 'POST', path: '/auth/refresh', status: 403, body: BUSINESS_BLOCKED_BODY, times: 1 });
    const events = vi.fn();
    window.addEventListener(BUSINESS_BLOCKED_EVENT, events);
    startApp();
    await gateOpens();
    window.removeEventListener(BUSINESS_BLOCKED_EVENT, events);
    expect(events).toHaveBeenCalledTimes(1);
    expect(useToastStore.getState().toasts).toMatchObject([
      { type: 'error', message: BUSINESS_BLOCKED_BODY.message, duration: 6000 },
    ]);
    expect(useAuthStore.getState().refreshToken).toBeNull();
  });
});

describe('BusinessBlockedListener', () => {
  // The last notice time is kept per page, so each case starts well after the one before.
  let clock = Date.now() + 60_000;

  it.each([
    ['two events 300 ms apart give one toast', [{ message: 'Blocked' }, { message: 'Blocked' }], 300, ['Blocked']],
    ['events 1 s apart give two', [{ message: 'A' }, { message: ['B', 'C'] }], 1000, ['A', 'B, C']],
    ['an event without a message', [{}], 0, ['This business is suspended or blocked.']],
  ])('%s', (_name, details, gapMs, messages) => {
    vi.useFakeTimers({ toFake: ['Date'] });
    clock += 60_000;
    vi.setSystemTime(clock);
    render(<BusinessBlockedListener>x</BusinessBlockedListener>);
    for (const detail of details) {
      act(() => void window.dispatchEvent(new CustomEvent(BUSINESS_BLOCKED_EVENT, { detail })));
      vi.setSystemTime(Date.now() + gapMs);
    }
    expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual(messages);
  });
});
