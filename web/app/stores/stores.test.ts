import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { lookup } from '@/i18n/translate';

vi.mock('@/app/businessSettings/businessSettings', () => ({
  saveEnabledModules: vi.fn(() => Promise.resolve()),
  pushEnabledModules: vi.fn(),
}));

// Each case loads the store modules afresh, as a page load does, over whatever local storage holds.
async function loadStores() {
  vi.resetModules();
  const ui = await import('./useUiStore');
  const auth = await import('@/account/session/useAuthStore');
  const business = await import('./useBusinessStore');
  const modules = await import('@/app/businessSettings/useModulesStore');
  const money = await import('@/i18n/formatMoney');
  return { ...ui, ...auth, ...business, ...modules, ...money };
}

function storedEntry(name: string): { state: Record<string, unknown>; version: number } {
  return JSON.parse(localStorage.getItem(name) ?? 'null');
}

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe('dashboard widgets at load', () => {
  it('appends the default ids a stored list lacks, in default order', async () => {
    localStorage.setItem('velmar-ui', JSON.stringify({ state: { dashboardWidgets: ['sales', 'news'] }, version: 0 }));
    const { useUiStore, DEFAULT_DASHBOARD_WIDGETS } = await loadStores();
    const list = useUiStore.getState().dashboardWidgets;
    expect(list.slice(0, 2)).toEqual(['sales', 'news']);
    expect(list.slice(2)).toEqual(DEFAULT_DASHBOARD_WIDGETS.filter((id) => id !== 'sales' && id !== 'news'));
    expect(list).toHaveLength(18);
  });

  it('keeps a widget the user hid hidden after a restart, and still adds ids new to the installation', async () => {
    let { useUiStore } = await loadStores();
    useUiStore.getState().setDashboardWidgetVisible('news', false);
    useUiStore.getState().setDashboardWidgetVisible('sales', false);
    // A newer version adds a widget the stored entry has never seen.
    const entry = storedEntry('velmar-ui');
    entry.state.knownDashboardWidgets = (entry.state.knownDashboardWidgets as string[]).filter((id) => id !== 'todayPos');
    entry.state.dashboardWidgets = (entry.state.dashboardWidgets as string[]).filter((id) => id !== 'todayPos');
    localStorage.setItem('velmar-ui', JSON.stringify(entry));

    ({ useUiStore } = await loadStores());
    const list = useUiStore.getState().dashboardWidgets;
    expect(list).not.toContain('news');
    expect(list).not.toContain('sales');
    expect(list.at(-1)).toBe('todayPos');
  });

  it.each([
    ['showing a listed widget leaves the list unchanged', 'sales', true, (l: string[]) => l],
    ['showing an unlisted widget appends it', 'custom', true, (l: string[]) => [...l, 'custom']],
    ['hiding removes it', 'sales', false, (l: string[]) => l.filter((id) => id !== 'sales')],
  ])('%s', async (_name, id, visible, expected) => {
    const { useUiStore } = await loadStores();
    const before = useUiStore.getState().dashboardWidgets;
    useUiStore.getState().setDashboardWidgetVisible(id, visible);
    expect(useUiStore.getState().dashboardWidgets).toEqual(expected(before));
  });
});

describe('device identity', () => {
  it('is made once, written at once, and survives clearAuth and a reload', async () => {
    let { useAuthStore } = await loadStores();
    const first = useAuthStore.getState().deviceId;
    expect(first).toMatch(/^[0-9a-f-]{36}$/);
    expect(storedEntry('velmar-auth').state.deviceId).toBe(first);

    useAuthStore.getState().setAuth({
      accessToken: 'a', refreshToken: 'r', user: { id: 'u', name: 'U', email: 'u@x' }, business: null, role: 'owner',
    });
    useAuthStore.getState().clearAuth();
    expect(useAuthStore.getState().deviceId).toBe(first);

    ({ useAuthStore } = await loadStores());
    expect(useAuthStore.getState().deviceId).toBe(first);
    expect(useAuthStore.getState().refreshToken).toBeNull();
  });

  it('never stores the access token or the hydration flag', async () => {
    const { useAuthStore } = await loadStores();
    useAuthStore.getState().setTokens('access', 'refresh', ['pos.view']);
    const state = storedEntry('velmar-auth').state;
    expect(state).not.toHaveProperty('accessToken');
    expect(state).not.toHaveProperty('hasHydrated');
    expect(state.refreshToken).toBe('refresh');
  });
});

describe('unusable stored entries', () => {
  it.each([
    ['broken JSON', '{"state": {"refreshToken": "r"'],
    ['another version', JSON.stringify({ state: { refreshToken: 'r', role: 'viewer' }, version: 3 })],
    ['a bare string', JSON.stringify('hello')],
    ['state that is not an object', JSON.stringify({ state: 'x', version: 0 })],
  ])('%s: defaults stay and loading still ends hydrated', async (_name, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    localStorage.setItem('velmar-auth', text);
    localStorage.setItem('velmar-ui', text);
    const { useAuthStore, useUiStore } = await loadStores();
    await Promise.resolve();
    expect(useAuthStore.getState().hasHydrated).toBe(true);
    expect(useAuthStore.getState().refreshToken).toBeNull();
    expect(useAuthStore.getState().role).toBeNull();
    expect(useUiStore.getState().locale).toBe('ru');
    expect(console.error).toHaveBeenCalled();
  });

  it.each(['xx', 'RU', 42, null])('a stored language %s that is not one of ours starts in Russian', async (locale) => {
    localStorage.setItem('velmar-ui', JSON.stringify({ state: { locale, theme: 'dark' }, version: 0 }));
    const { useUiStore } = await loadStores();
    expect(useUiStore.getState().locale).toBe('ru');
    expect(useUiStore.getState().theme).toBe('dark');
    expect(lookup(useUiStore.getState().locale, 'nav.dashboard')).toBe('Дашборд');
  });

  it('local storage that cannot be written leaves the store working in memory', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    const { useUiStore } = await loadStores();
    useUiStore.getState().setLocale('de');
    expect(useUiStore.getState().locale).toBe('de');
    expect(warn).toHaveBeenCalled();
  });
});

describe('session actions', () => {
  it('setTokens without permissions keeps the stored ones', async () => {
    const { useAuthStore } = await loadStores();
    useAuthStore.getState().setTokens('a', 'r', ['pos.view']);
    useAuthStore.getState().setTokens('b', 's');
    expect(useAuthStore.getState().permissions).toEqual(['pos.view']);
  });

  it.each([
    ['local use, no one signed in', {}, true],
    ['owner with no permissions', { role: 'owner', accessToken: 'a' }, true],
    ['cashier holding it', { role: 'cashier', accessToken: 'a', permissions: ['finance.view'] }, true],
    ['cashier without it', { role: 'cashier', accessToken: 'a', permissions: ['pos.view'] }, false],
    ['signed-in member with no role', { role: null, accessToken: 'a', refreshToken: 'r' }, false],
    ['member with a stored session whose refresh has not answered', { role: null, refreshToken: 'r' }, false],
  ])('hasPermission("finance.view"): %s', async (_name, session, granted) => {
    const { useAuthStore } = await loadStores();
    useAuthStore.setState(session);
    expect(useAuthStore.getState().hasPermission('finance.view')).toBe(granted);
  });
});

describe('business and modules', () => {
  it('setBusiness sets the profile and the money currency; a stored business sets it at load', async () => {
    let stores = await loadStores();
    stores.useBusinessStore.getState().setBusiness({
      id: 'b1', name: 'Shop', type: 'no-such-type', currency: 'USD', timezone: 'UTC', address: null,
      createdAt: '2026-01-01T00:00:00.000Z', updatedAt: '2026-01-01T00:00:00.000Z',
    });
    expect(stores.useBusinessStore.getState().config?.type).toBe('retail');
    expect(stores.formatMoney(1234.5)).toBe('1\u00a0234,50\u00a0$');

    stores = await loadStores();
    expect(stores.getCurrentCurrency()).toBe('USD');
  });

  it('initDefaults keeps an existing list, even an empty one; enable and disable save and send', async () => {
    const { useModulesStore } = await loadStores();
    const settings = await import('@/app/businessSettings/businessSettings');
    const store = useModulesStore.getState();
    store.setFromDb('b1', []);
    store.initDefaults('b1', ['pos']);
    store.initDefaults('b2', ['pos']);
    expect(useModulesStore.getState().enabledByBusiness).toEqual({ b1: [], b2: ['pos'] });

    store.enableModule('b1', 'crm');
    store.enableModule('b1', 'crm');
    store.disableModule('b2', 'pos');
    expect(useModulesStore.getState().isEnabled('b1', 'crm')).toBe(true);
    expect(useModulesStore.getState().isEnabled('b2', 'pos')).toBe(false);
    expect(settings.saveEnabledModules).toHaveBeenCalledTimes(2);
    expect(settings.pushEnabledModules).toHaveBeenLastCalledWith([]);
  });
});

describe('useBusinessReady and useNoticesReady', () => {
  // [business, database ready, start-up settled, screens ready, notices ready]
  it.each([
    [false, false, false, false, false],
    [true, false, false, false, false],
    [false, true, true, false, false],
    [true, true, false, true, false],
    [true, true, true, true, true],
  ])('business %s, database ready %s, settled %s', async (withBusiness, dbReady, settled, screens, notices) => {
    vi.resetModules();
    const { renderHook } = await import('@testing-library/react');
    const { useBusinessReady, useNoticesReady } = await import('./useBusinessReady');
    const { useBusinessStore } = await import('./useBusinessStore');
    const { useDbReadyStore } = await import('./useDbReadyStore');
    if (withBusiness) useBusinessStore.setState({ business: { id: 'b1' } as never });
    useDbReadyStore.setState({ dbReady, settled });
    const businessId = withBusiness ? 'b1' : '';
    expect(renderHook(() => useBusinessReady()).result.current).toEqual({ businessId, ready: screens });
    expect(renderHook(() => useNoticesReady()).result.current).toEqual({ businessId, ready: notices });
  });
});
