import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { configure, cleanup, render, screen, waitFor } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { freshDevice, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { getDb } from '../../../tests/unit/testDb';
import { useSyncStore } from '@/account/sync';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useConfirmStore } from '@/app/ui/confirm';
import { useToastStore } from '@/app/ui/toast';
import { isAuthCallbackUrl, parseAuthCallback } from './authCallback';
import { handleAuthCallback } from './handleAuthCallback';
import { useLoginFlowStore } from './loginFlowStore';
import OAuthFinishingPage from './OAuthFinishingPage';

// A busy machine answers the fake server slowly.
configure({ asyncUtilTimeout: 10_000 });

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let server: FakeSyncServer;
let accountNo = 0;
withFakeSyncServer((started) => (server = started));

describe('callback links', () => {
  it.each([
    ['velmar://auth?code=abc', true],
    ['velmar://auth/callback?code=abc', true],
    ['https://velmar.app/app/auth?code=abc', true],
    ['https://velmar.app/auth?code=abc', true],
    ['velmar:///auth?code=abc', true],
    ['velmar://products', false],
    ['https://velmar.app/app/authors', false],
    ['https://velmar.app/app/auth/extra', false],
    ['not a link', false],
  ])('%s is a callback: %s', (link, expected) => {
    expect(isAuthCallbackUrl(link)).toBe(expected);
  });

  it('reads code and error, and nothing from a link that does not parse', () => {
    expect(parseAuthCallback('velmar://auth?code=c1&error=denied')).toEqual({ code: 'c1', error: 'denied' });
    expect(parseAuthCallback('::')).toEqual({ code: null, error: null });
  });
});

describe('handling a callback', { timeout: 20_000 }, () => {
  beforeEach(() => {
    useLoginFlowStore.getState().clear();
    useToastStore.setState({ toasts: [] });
    vi.spyOn(console, 'info').mockImplementation(() => undefined);
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
  });
  afterEach(() => vi.restoreAllMocks());

  it('exchanges the same code once and hands an existing account to the finishing screen', async () => {
    const email = `social${++accountNo}@example.test`;
    server.createAccount({ email, password: 'secret123' });
    server.addOAuthCode('code-once', { email });
    const navigate = vi.fn();
    await handleAuthCallback('velmar://auth?code=code-once', navigate);
    await handleAuthCallback('https://velmar.app/app/auth?code=code-once', navigate);
    expect(server.requestsTo('/auth/oauth/exchange')).toHaveLength(1);
    expect(navigate).toHaveBeenCalledTimes(1);
    expect(navigate).toHaveBeenCalledWith('/oauth/finishing', { replace: true });
    expect(useLoginFlowStore.getState().pendingLogin?.user.email).toBe(email);
  });

  it('sends a new account to onboarding', async () => {
    server.addOAuthCode('code-new', { onboarding: { name: 'Dana', email: 'dana@example.test' } });
    const navigate = vi.fn();
    await handleAuthCallback('velmar://auth?code=code-new', navigate);
    expect(navigate).toHaveBeenCalledWith('/social-onboarding', { replace: true });
    expect(useLoginFlowStore.getState().onboarding?.user.name).toBe('Dana');
  });

  it.each([
    ['a provider error, even with a code', 'velmar://auth?code=zzz&error=access_denied', 'access_denied', 0],
    ['an expired code', 'velmar://auth?code=expired', 'Invalid or expired code', 1],
  ])('%s shows a toast and navigates nowhere', async (_name, link, message, exchanges) => {
    const navigate = vi.fn();
    await handleAuthCallback(link, navigate);
    expect(server.requestsTo('/auth/oauth/exchange')).toHaveLength(exchanges);
    expect(useToastStore.getState().toasts.map((t) => [t.type, t.message])).toEqual([['error', message]]);
    expect(navigate).not.toHaveBeenCalled();
  });
});

describe('finishing screen', { timeout: 30_000 }, () => {
  function open() {
    const router = createMemoryRouter(
      [
        { path: '/oauth/finishing', element: <OAuthFinishingPage /> },
        { path: '/intro', element: <p data-testid="intro">intro</p> },
        { path: '/', element: <p data-testid="home">home</p> },
      ],
      { initialEntries: ['/oauth/finishing'] },
    );
    render(<RouterProvider router={router} />);
    return router;
  }
  afterEach(cleanup);

  it('with nothing pending lands on the intro', async () => {
    useLoginFlowStore.getState().clear();
    const router = open();
    await screen.findByTestId('intro');
    expect(router.state.historyAction).toBe('REPLACE');
  });

  it.each([
    ['declining leaves the local business and its rows as they were', false],
    ['agreeing wipes and pulls the account', true],
  ])('a sign-in that would wipe asks first: %s', async (_name, agree) => {
    const email = `wipe${++accountNo}@example.test`;
    server.createAccount({ email, password: 'secret123', businessName: 'Account Shop' });
    await freshDevice({ id: 'local-shop', name: 'Corner Store' });
    await (await getDb()).execute("INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w1', 'local-shop', 'Main', 'x', 'x')");
    useSyncStore.setState({ lastSyncVersion: '9' });
    useAuthStore.getState().clearAuth();
    useLoginFlowStore.getState().setPendingLogin(server.signIn(email));

    open();
    await waitFor(() => expect(useConfirmStore.getState().open).toBe(true));
    expect(useConfirmStore.getState().config.message).toContain('Account Shop');
    expect(useConfirmStore.getState().config.message).toContain('Corner Store');
    useConfirmStore.getState().answer(agree);
    await screen.findByTestId('home', {}, { timeout: 10_000 });

    const warehouses = await (await getDb()).select('SELECT id FROM warehouses');
    expect(warehouses).toEqual(agree ? [] : [{ id: 'w1' }]);
    expect(useBusinessStore.getState().business?.name).toBe(agree ? 'Account Shop' : 'Corner Store');
    expect(useAuthStore.getState().accessToken === null).toBe(!agree);
    expect(useLoginFlowStore.getState().pendingLogin).toBeNull();
  });
});
