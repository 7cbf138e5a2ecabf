import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { configure, act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { freshDevice, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useUiStore } from '@/app/stores/useUiStore';
import LoginPage from './LoginPage';

// A busy machine answers the fake server slowly.
configure({ asyncUtilTimeout: 10_000 });

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let server: FakeSyncServer;
let accountNo = 0;
withFakeSyncServer((started) => (server = started));

function open() {
  const router = createMemoryRouter(
    [
      { path: '/login', element: <LoginPage /> },
      { path: '/', element: <p data-testid="home">home</p> },
    ],
    { initialEntries: ['/login'] },
  );
  render(<RouterProvider router={router} />);
  return router;
}

const field = (id: string) => document.getElementById(id) as HTMLInputElement;
const type = (id: string, value: string) => fireEvent.change(field(id), { target: { value } });
const button = (name: string) => screen.getByRole('button', { name });

beforeEach(async () => {
  await freshDevice({ id: 'local' });
  useAuthStore.getState().clearAuth();
  useUiStore.setState({ locale: 'en' });
  server.setRequireVerification(false);
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('sign-in form failures', { timeout: 30_000 }, () => {
  it.each<[string, () => void, RegExp]>([
    ['a wrong password', () => undefined, /Invalid email or password/],
    ['a server answering HTML with 500', () => server.fault({ path: '/auth/login', status: 500, body: '<html>oops</html>' }), /status code 500/],
    ['a server answering its own message', () => server.fault({ path: '/auth/login', status: 503, body: { message: ['down', 'for maintenance'] } }), /down, for maintenance/],
  ])('%s shows its error line and keeps the fields', async (_name, script, shown) => {
    const email = `fail${++accountNo}@example.test`;
    server.createAccount({ email, password: 'right-password' });
    script();
    open();
    type('login-email', `  ${email} `);
    type('login-password', 'wrong-password');
    fireEvent.click(button('Sign in'));
    expect((await screen.findByRole('alert')).textContent).toMatch(shown);
    expect(field('login-email').value.trim()).toBe(email);
    expect(server.requestsTo('/auth/login')[0].body).toEqual({ email, password: 'wrong-password' });
    expect(field('login-password').value).toBe('wrong-password');
    expect(button('Sign in').hasAttribute('disabled')).toBe(false);
    expect(useAuthStore.getState().accessToken).toBeNull();
  });
});

describe('registration with e-mail verification', { timeout: 30_000 }, () => {
  it('keeps only digits, needs exactly six, rejects a wrong code, then signs in with the registration password', async () => {
    server.setRequireVerification(true);
    const email = `new${++accountNo}@example.test`;
    const router = open();
    fireEvent.click(screen.getByRole('tab', { name: 'Sign up' }));
    type('register-name', 'Aigerim');
    type('register-email', email);
    type('register-password', 'long-enough');
    type('register-business', 'Acme');
    fireEvent.click(button('Create account'));
    await screen.findByText(`Enter the 6-digit code sent to ${email}.`);

    type('verify-code', '12-34 5');
    expect(field('verify-code').value).toBe('12345');
    type('verify-code', '123 - 456 7');
    expect(field('verify-code').value).toBe('123456');
    type('verify-code', '12345');
    expect(button('Verify email').hasAttribute('disabled')).toBe(true);
    type('verify-code', '000000');
    fireEvent.click(button('Verify email'));
    expect((await screen.findByRole('alert')).textContent).toBe('Invalid or expired code');

    type('verify-code', server.mailedCode(email)!);
    fireEvent.click(button('Verify email'));
    await screen.findByTestId('home', {}, { timeout: 5000 });
    expect(router.state.location.pathname).toBe('/');
    expect(useAuthStore.getState().user?.email).toBe(email);
    expect(server.requestsTo('/auth/login').map((r) => r.body)).toEqual([{ email, password: 'long-enough' }]);
  });

  it('sends one resend within the cool-down and counts it down to zero', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    const email = `reset${++accountNo}@example.test`;
    server.createAccount({ email, password: 'old-password' });
    open();
    fireEvent.click(button('Forgot password?'));
    type('forgot-email', email);
    fireEvent.click(button('Send reset code'));
    await screen.findByText('Resend code');
    server.requests.length = 0;

    fireEvent.click(button('Resend code'));
    await screen.findByText('Resend in 30s');
    fireEvent.click(button('Resend in 30s'));
    act(() => void vi.advanceTimersByTime(1000));
    expect(screen.getByText('Resend in 29s')).toBeTruthy();
    act(() => void vi.advanceTimersByTime(29_000));
    expect(button('Code sent ✓').hasAttribute('disabled')).toBe(false);
    expect(server.requestsTo('/auth/forgot-password')).toHaveLength(1);

    type('verify-code', server.mailedCode(email)!);
    type('verify-new-password', 'new-password');
    fireEvent.click(button('Reset password'));
    await waitFor(() => expect(screen.getByRole('tab', { name: 'Sign in', selected: true })).toBeTruthy());
    expect(server.accounts.findByEmail(email)?.password).toBe('new-password');
  });
});
