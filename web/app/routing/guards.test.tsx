import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { cleanup, render, screen, act } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';

// The layout's sync engine and terms check have their own tests; here they would reach for the network.
vi.mock('@/account/sync', async (original) => ({ ...(await original<typeof import('@/account/sync')>()), useSyncEngine: () => {} }));
vi.mock('@/app/businessSettings/businessSettings', () => ({ saveEnabledModules: vi.fn(() => Promise.resolve()), pushEnabledModules: vi.fn() }));

const { appRoutes } = await import('./routes');
const { useAuthStore } = await import('@/account/session/useAuthStore');
const { useBusinessStore } = await import('@/app/stores/useBusinessStore');
const { useModulesStore } = await import('@/app/businessSettings/useModulesStore');
const { firstAllowedRoute } = await import('./permissions');
const { legalApi } = await import('@/account/api/endpoints');

const shop = {
  id: 'b1', name: 'Shop', type: 'retail', currency: 'KZT', timezone: 'Asia/Almaty', address: null,
  createdAt: '2026-01-01T00:00:00.000Z', updatedAt: '2026-01-01T00:00:00.000Z',
};

function open(path: string) {
  const router = createMemoryRouter(appRoutes, { initialEntries: [path] });
  render(
    <QueryClientProvider client={new QueryClient()}>
      <RouterProvider router={router} />
    </QueryClientProvider>,
  );
  return router;
}

function signIn(role: string | null, permissions: string[] = []) {
  useAuthStore.setState({ accessToken: 'token', refreshToken: 'r', role, permissions });
}

beforeEach(() => {
  vi.spyOn(legalApi, 'termsStatus').mockResolvedValue({ data: { needsAcceptance: false } } as never);
  useBusinessStore.setState({ business: null, config: null });
  useAuthStore.getState().clearAuth();
  useModulesStore.setState({ enabledByBusiness: {} });
});
afterEach(cleanup);

describe('route guards', { timeout: 40_000 }, () => {
  it.each<[string, string, boolean, (() => void) | null, string, string]>([
    ['no business: a business path', '/finance', false, null, '/intro', 'intro-page'],
    ['no business: the dashboard', '/', false, null, '/intro', 'intro-page'],
    ['no business: sign-in stays reachable', '/login', false, null, '/login', 'login-page'],
    ['setup goes to intro without a business', '/setup', false, null, '/intro', 'intro-page'],
    ['setup with a business goes through intro home', '/setup', true, null, '/', 'dashboard-page'],
    ['an unknown path goes home', '/no/such/screen', true, null, '/', 'dashboard-page'],
    ['local use opens every screen', '/billiard', true, null, '/billiard', 'billiard-page'],
    ['owner with no permissions opens every screen', '/reports', true, () => signIn('owner'), '/reports', 'reports-page'],
    ['cashier at home goes to the till', '/', true, () => signIn('cashier', ['pos.view']), '/pos', ''],
    ['cashier at reports goes to the till', '/reports', true, () => signIn('cashier', ['pos.view']), '/pos', ''],
    ['cashier opens settings', '/settings', true, () => signIn('cashier', ['pos.view']), '/settings', 'settings-page'],
    ['viewer without permissions goes to settings', '/products', true, () => signIn('viewer'), '/settings', 'settings-page'],
    ['signed-in member without a role gets settings only', '/', true, () => signIn(null), '/settings', 'settings-page'],
    ['orders needs the cargo permission', '/orders', true, () => signIn('driver', ['cargo.view']), '/orders', 'orders-page'],
    ['a switched-off module still opens by path', '/finance', true, () => signIn('accountant', ['finance.view']), '/finance', 'finance-page'],
  ])('%s', async (_name, path, withBusiness, session, endPath, screenTestId) => {
    if (withBusiness) useBusinessStore.getState().setBusiness(shop);
    session?.();
    const router = open(path);
    // Lazily loaded screens arrive after the guards decided; the till is checked by its path only.
    if (screenTestId) expect(await screen.findByTestId(screenTestId, {}, { timeout: 20_000 })).toBeTruthy();
    expect(router.state.location.pathname).toBe(endPath);
    // Redirects replace the entry, so Back never returns to the refused path.
    if (endPath !== path) expect(router.state.historyAction).toBe('REPLACE');
  });

  it('moves the user off a screen as soon as the role refuses it', () => {
    useBusinessStore.getState().setBusiness(shop);
    const router = open('/reports');
    expect(router.state.location.pathname).toBe('/reports');
    act(() => signIn('cashier', ['pos.view']));
    expect(router.state.location.pathname).toBe('/pos');
  });

  it('business screens render inside the layout with the menu', () => {
    useBusinessStore.getState().setBusiness(shop);
    useModulesStore.getState().setFromDb('b1', ['pos']);
    open('/');
    expect(screen.getByTestId('app-layout')).toBeTruthy();
    expect(screen.getByTestId('nav-pos').textContent).toContain('Касса');
    expect(screen.getByTestId('nav-dashboard').textContent).toContain('Дашборд');
  });
});

describe('firstAllowedRoute', () => {
  it.each([
    [['products.view', 'stock.view'], '/products'],
    [['counterparties.view'], '/counterparties'],
    [['dashboard.view', 'pos.view'], '/'],
    [[], '/settings'],
  ])('granted %j → %s', (granted, path) => {
    expect(firstAllowedRoute((p) => granted.includes(p))).toBe(path);
  });
});
