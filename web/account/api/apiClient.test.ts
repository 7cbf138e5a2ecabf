import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { signInAs, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { useAuthStore } from '@/account/session/useAuthStore';
import { apiClient } from './apiClient';
import { beginTokenRefresh, finishTokenRefresh } from './tokenRefresh';
import { isRateLimited } from './rateLimit';
import { isOnlineMode, onlineGet } from './onlineMode';
import { getApiErrorMessage } from './errors';
import { TOKEN_REFRESH_GIVE_UP_MS } from './refreshRequest';

let server: FakeSyncServer;
const EMAIL = 'owner@example.test';

withFakeSyncServer((started) => (server = started));
beforeAll(() => {
  server.createAccount({ email: EMAIL, password: 'secret123' });
});
afterEach(() => vi.useRealTimers());

// A session whose access token the server no longer knows, with a valid refresh token.
function staleSession() {
  const session = signInAs(server, EMAIL);
  server.accounts.expireAccessTokens();
  return session;
}

describe('refresh on 401', () => {
  it('sends one refresh for three requests failing at once and replays them with the new token', async () => {
    const old = staleSession();
    const answers = await Promise.all([apiClient.get('/users/me'), apiClient.get('/roles'), apiClient.get('/members')]);
    expect(answers.map((a) => a.status)).toEqual([200, 200, 200]);
    expect(server.requestsTo('/auth/refresh')).toHaveLength(1);
    const { accessToken, refreshToken } = useAuthStore.getState();
    expect(refreshToken).not.toBe(old.refreshToken);
    const replays = server.requests.filter((r) => r.status === 200 && r.path !== '/auth/refresh');
    expect(replays.map((r) => r.authorization)).toEqual(Array(3).fill(`Bearer ${accessToken}`));
  });

  it.each([
    { status: 500, keepsSession: true },
    { status: 503, keepsSession: true },
    { status: 401, keepsSession: false },
    { status: 403, keepsSession: false },
  ])('a refresh answered $status keeps the session: $keepsSession', async ({ status, keepsSession }) => {
    const session = staleSession();
    server.fault({ method: 'POST', path: '/auth/refresh', status, times: 1 });
    const failure = await apiClient.get('/users/me').catch((error: unknown) => error);
    expect(failure).toMatchObject({ response: { status } });
    expect(useAuthStore.getState().refreshToken).toBe(keepsSession ? session.refreshToken : null);
  });

  it('gives up on a refresh that never answers and keeps the session', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const session = staleSession();
    server.fault({ method: 'POST', path: '/auth/refresh', hang: true, times: 1 });
    const first = apiClient.get('/users/me').catch((error: unknown) => error);
    await vi.waitFor(() => expect(server.requestsTo('/auth/refresh')).toHaveLength(1));
    const waiting = apiClient.get('/roles').catch((error: unknown) => error);
    await vi.waitFor(() => expect(server.requestsTo('/roles')).toHaveLength(1));
    await vi.advanceTimersByTimeAsync(TOKEN_REFRESH_GIVE_UP_MS);
    expect(await first).toMatchObject({ name: 'RefreshNoAnswerError' });
    expect(await waiting).toMatchObject({ name: 'RefreshNoAnswerError' });
    expect(useAuthStore.getState().refreshToken).toBe(session.refreshToken);
    expect(server.requestsTo('/auth/refresh')).toHaveLength(1);
  });

  it('rejects a replay that meets 401 again without a second refresh', async () => {
    staleSession();
    server.fault({ method: 'GET', path: '/users/me', status: 401, times: 2 });
    await expect(apiClient.get('/users/me')).rejects.toMatchObject({ response: { status: 401 } });
    expect(server.requestsTo('/auth/refresh')).toHaveLength(1);
  });

  it('clears the session on 401 without a refresh token and sends no refresh', async () => {
    signInAs(server, EMAIL);
    server.accounts.expireAccessTokens();
    useAuthStore.setState({ refreshToken: null });
    await expect(apiClient.get('/users/me')).rejects.toMatchObject({ response: { status: 401 } });
    expect(useAuthStore.getState().accessToken).toBeNull();
    expect(server.requestsTo('/auth/refresh')).toHaveLength(0);
  });

  it('lets requests failing during the start-up refresh wait for it', async () => {
    staleSession();
    beginTokenRefresh();
    const waiting = apiClient.get('/users/me');
    await vi.waitFor(() => expect(server.requestsTo('/users/me')).toHaveLength(1));
    const fresh = server.signIn(EMAIL);
    useAuthStore.getState().setTokens(fresh.accessToken, fresh.refreshToken);
    finishTokenRefresh(fresh.accessToken);
    await expect(waiting).resolves.toMatchObject({ status: 200 });
    expect(server.requestsTo('/auth/refresh')).toHaveLength(0);
  });
});

describe('server answers', () => {
  it('signs out and announces a blocked business', async () => {
    const { business } = signInAs(server, EMAIL);
    const events: unknown[] = [];
    const listener = (event: Event) => events.push((event as CustomEvent).detail);
    window.addEventListener('velmar:business_blocked', listener);
    server.blockBusiness(business.id);
    await expect(apiClient.get('/users/me')).rejects.toBeTruthy();
    server.blockBusiness(business.id, false);
    window.removeEventListener('velmar:business_blocked', listener);
    expect(events).toEqual([expect.objectContaining({ code: 'BUSINESS_BLOCKED' })]);
    expect(useAuthStore.getState().accessToken).toBeNull();
  });

  it.each([
    { header: '5', seconds: 5 },
    { header: '0', seconds: 30 },
    { header: '', seconds: 30 },
    { header: 'Wed, 21 Oct 2026 07:28:00 GMT', seconds: 30 },
  ])('opens a local-only window of $seconds s after 429 with retry-after "$header"', async ({ header, seconds }) => {
    vi.useFakeTimers({ toFake: ['Date'] });
    signInAs(server, EMAIL);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    server.fault({ path: '/tax/settings', status: 429, headers: { 'Retry-After': header }, times: 1 });
    expect(await onlineGet('/tax/settings')).toBeNull();
    expect(warn).toHaveBeenCalledWith(`[api] rate limited — reading from local db for ${seconds}s`);
    expect(isRateLimited()).toBe(true);
    expect(isOnlineMode()).toBe(false);
    vi.setSystemTime(Date.now() + seconds * 1000 - 1);
    expect(isRateLimited()).toBe(true);
    vi.setSystemTime(Date.now() + 1);
    expect(isRateLimited()).toBe(false);
    expect(isOnlineMode()).toBe(true);
    warn.mockRestore();
  });

  it.each([
    [{ message: ['a', 'b'] }, 'a, b'],
    [{ message: [] }, ''],
    [{ message: 'Server says no' }, 'Server says no'],
  ])('shows the server message of %j as "%s"', async (body, expected) => {
    signInAs(server, EMAIL);
    server.fault({ path: '/roles', status: 400, body, times: 1 });
    const failure = await apiClient.get('/roles').catch((error: unknown) => error);
    expect(getApiErrorMessage(failure, 'fallback')).toBe(expected);
  });

  it('falls back to the error text, then the fallback key', () => {
    expect(getApiErrorMessage(new Error('Network Error'), 'fallback')).toBe('Network Error');
    expect(getApiErrorMessage('odd', 'fallback')).toBe('fallback');
  });
});
