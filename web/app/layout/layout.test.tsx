import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { legalApi } from '@/account/api/endpoints';
import { pullUntilExhausted, useSyncStore } from '@/account/sync';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { useUiStore } from '@/app/stores/useUiStore';
import { BELOW_LARGE_QUERY, WIDE_QUERY } from '@/app/ui/useMediaQuery';
import { AppLayout } from './AppLayout';
import { countBadgeText, isPathActive } from './countBadge';

// The engine has its own tests; here it would reach for the network and reset the sync status.
vi.mock('@/account/sync', async (original) => ({
  ...(await original<typeof import('@/account/sync')>()),
  useSyncEngine: () => {},
  pullUntilExhausted: vi.fn(async () => {}),
}));
vi.mock('@/app/businessSettings/businessSettings', () => ({ saveEnabledModules: vi.fn(() => Promise.resolve()), pushEnabledModules: vi.fn() }));

const shop = {
  id: 'b1',
  name: 'Corner shop',
  type: 'retail',
  currency: 'KZT',
  timezone: 'Asia/Almaty',
  address: null,
  createdAt: '2026-01-01T00:00:00.000Z',
  updatedAt: '2026-01-01T00:00:00.000Z',
};

function Where() {
  return <output data-testid="where">{useLocation().pathname}</output>;
}

function renderLayout(path = '/') {
  render(
    <QueryClientProvider client={new QueryClient()}>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route element={<AppLayout />}>
            <Route path="*" element={<Where />} />
          </Route>
          <Route path="/intro" element={<output data-testid="where">/intro</output>} />
        </Routes>
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

beforeEach(() => {
  vi.spyOn(legalApi, 'termsStatus').mockResolvedValue({ data: { needsAcceptance: false } } as never);
  useBusinessStore.getState().setBusiness(shop);
  useModulesStore.setState({ enabledByBusiness: { b1: [] } });
  useAuthStore.getState().clearAuth();
  useUiStore.setState({ locale: 'ru', sidebarCollapsed: false });
  useSyncStore.setState({ status: 'offline', pendingCount: 0, lastSyncAt: null });
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('menu helpers', () => {
  it.each([
    ['/', '/', true],
    ['/', '/products', false],
    ['/products', '/products', true],
    ['/products', '/products/42', true],
    ['/products', '/products-old', false],
  ])('item %s is active at %s: %s', (item, current, active) => {
    expect(isPathActive(item, current)).toBe(active);
  });

  it.each([
    [5, '5'],
    [99, '99'],
    [100, '99+'],
  ])('badge %i reads %s', (count, text) => {
    expect(countBadgeText(count)).toBe(text);
  });
});

describe('AppLayout', () => {
  it('shows the full chrome for a normal menu and toggles the palette with Ctrl+K', async () => {
    renderLayout('/stock');
    expect(screen.getByTestId('sidebar')).toBeTruthy();
    expect(screen.getByTestId('bottom-nav')).toBeTruthy();
    expect(screen.getByTestId('notification-bell')).toBeTruthy();
    expect(screen.getByTestId('nav-stock').getAttribute('aria-current')).toBe('page');
    expect(screen.getByTestId('nav-dashboard').getAttribute('aria-current')).toBeNull();
    act(() => void fireEvent.keyDown(document, { key: 'k', ctrlKey: true }));
    // The palette's code comes with its first opening.
    expect(await screen.findByTestId('command-palette')).toBeTruthy();
    act(() => void fireEvent.keyDown(document, { key: 'K', metaKey: true }));
    expect(screen.queryByTestId('command-palette')).toBeNull();
    // The same physical key on a Russian layout.
    act(() => void fireEvent.keyDown(document, { key: 'л', code: 'KeyK', ctrlKey: true }));
    expect(screen.getByTestId('command-palette')).toBeTruthy();
  });

  it('in focused mode (till and settings only) shows the minimal header and no palette', () => {
    useAuthStore.setState({ accessToken: 't', refreshToken: 'r', role: 'cashier', permissions: ['pos.view'], user: { id: 'u', name: 'Aida', email: 'aida@shop.test' } });
    renderLayout('/settings');
    expect(screen.queryByTestId('sidebar')).toBeNull();
    expect(screen.queryByTestId('bottom-nav')).toBeNull();
    expect(screen.queryByTestId('notification-bell')).toBeNull();
    act(() => void fireEvent.keyDown(document, { key: 'k', ctrlKey: true }));
    expect(screen.queryByTestId('command-palette')).toBeNull();

    const home = screen.getByRole('button', { name: /Corner shop/ });
    expect(home.getAttribute('title')).toBe('Касса');
    fireEvent.click(home);
    expect(screen.getByTestId('where').textContent).toBe('/pos');
    expect((screen.getByRole('button', { name: /Corner shop/ }) as HTMLButtonElement).disabled).toBe(true);

    fireEvent.click(screen.getByTestId('user-menu'));
    const menu = screen.getByRole('menu');
    expect(within(menu).getByText('aida@shop.test')).toBeTruthy();
    fireEvent.click(within(menu).getByText('Выйти'));
    expect(screen.getByTestId('where').textContent).toBe('/intro');
    expect(useAuthStore.getState().accessToken).toBeNull();
    expect(useBusinessStore.getState().business?.id).toBe('b1');
  });

  it('puts dashboard, stock, products and settings in the bottom bar and the rest under "More"', () => {
    renderLayout('/reports');
    const bar = screen.getByTestId('bottom-nav');
    const tabs = [...bar.querySelectorAll('[data-testid^="tab-"]')].map((el) => el.getAttribute('data-testid'));
    expect(tabs).toEqual(['tab-dashboard', 'tab-stock', 'tab-products', 'tab-settings', 'tab-more']);
    expect(screen.getByTestId('tab-more').getAttribute('aria-current')).toBe('true');
    fireEvent.click(screen.getByTestId('tab-more'));
    const sheet = screen.getByTestId('more-sheet');
    expect(within(sheet).getByText('Отчёты')).toBeTruthy();
    expect(within(sheet).queryByText('Операции')).toBeNull();
    fireEvent.click(within(sheet).getByText('Склады'));
    expect(screen.getByTestId('where').textContent).toBe('/warehouses');
    expect(screen.queryByTestId('more-sheet')).toBeNull();
  });

  it.each([
    ['the bell', (): void => {}, 'notification-bell', 'dialog'],
    [
      'the user menu',
      (): void => {
        useAuthStore.setState({ accessToken: 't', role: 'cashier', permissions: ['pos.view'], user: { id: 'u', name: 'Aida', email: '' } });
      },
      'user-menu',
      'menu',
    ],
  ] as const)('closes %s when a keyboard shortcut changes the screen', (_name, arrange, trigger, role) => {
    arrange();
    renderLayout('/settings');
    fireEvent.click(screen.getByTestId(trigger));
    expect(screen.getByRole(role)).toBeTruthy();
    act(() => {
      fireEvent.keyDown(document.body, { key: 'g' });
      fireEvent.keyDown(document.body, { key: 'o' });
    });
    expect(screen.getByTestId('where').textContent).toBe('/pos');
    expect(screen.queryByRole(role)).toBeNull();
  });

  it('collapses the sidebar to icons with labels as tooltips', () => {
    renderLayout('/');
    fireEvent.click(screen.getByTestId('sidebar-toggle'));
    expect(useUiStore.getState().sidebarCollapsed).toBe(true);
    const link = screen.getByTestId('nav-products');
    expect(link.textContent).toBe('');
    expect(link.getAttribute('title')).toBe('Товары');
    expect(screen.getByTestId('sidebar-toggle').getAttribute('title')).toBe('Развернуть');
  });

  it('shows icons only in a window below 1024 px whatever is stored, and opens the labels there without storing it', () => {
    vi.stubGlobal('matchMedia', (query: string) => ({
      matches: query === BELOW_LARGE_QUERY || query === WIDE_QUERY,
      addEventListener: () => {},
      removeEventListener: () => {},
    }));
    try {
      renderLayout('/');
      expect(screen.getByTestId('nav-products').textContent).toBe('');
      fireEvent.click(screen.getByTestId('sidebar-toggle'));
      expect(screen.getByTestId('nav-products').textContent).toBe('Товары');
      expect(useUiStore.getState().sidebarCollapsed).toBe(false);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe('SyncBadge', () => {
  it.each([
    ['offline', false],
    ['syncing', false],
    ['online', true],
    ['error', true],
  ] as const)('with status %s runs a manual sync on click: %s', async (status, runs) => {
    const runPush = vi.fn(async () => true);
    vi.mocked(pullUntilExhausted).mockClear();
    useSyncStore.setState({ status, pendingCount: 3, runPush });
    renderLayout('/');
    const badge = screen.getByTestId('sync-badge');
    expect(badge.textContent).toMatch(/ \(3\)$/);
    await act(async () => void fireEvent.click(badge));
    expect(runPush).toHaveBeenCalledTimes(runs ? 1 : 0);
    expect(pullUntilExhausted).toHaveBeenCalledTimes(runs ? 1 : 0);
  });

  it('pushes first, then pulls page after page through the engine with the query cache', async () => {
    const order: string[] = [];
    vi.mocked(pullUntilExhausted).mockReset().mockImplementation(async (client) => void order.push(client ? 'pull with cache' : 'pull'));
    useSyncStore.setState({ status: 'online', runPush: vi.fn(async () => { order.push('push'); return true; }) });
    renderLayout('/');
    await act(async () => void fireEvent.click(screen.getByTestId('sync-badge')));
    await waitFor(() => expect(order).toEqual(['push', 'pull with cache']));
  });
});
