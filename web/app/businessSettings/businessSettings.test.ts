import { beforeEach, describe, expect, it, vi } from 'vitest';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));
const patch = vi.fn();
vi.mock('@/account/api/apiClient', () => ({ apiClient: { patch: (...args: unknown[]) => patch(...args) } }));

// Each case starts a fresh page: a fresh database and a fresh "table made once" record.
async function load() {
  vi.resetModules();
  const handle = (await import('@/db/handle')) as typeof import('../../../tests/unit/testDb');
  handle.resetTestDb();
  const settings = await import('./businessSettings');
  const { useUiStore } = await import('@/app/stores/useUiStore');
  const { useAuthStore } = await import('@/account/session/useAuthStore');
  return { ...settings, useUiStore, useAuthStore, db: await handle.getDb() };
}

beforeEach(() => {
  localStorage.clear();
  patch.mockReset();
  patch.mockResolvedValue({ data: {} });
});

describe('a business without a row', () => {
  it('counts as packaging on, with the four default units and no modules', async () => {
    const s = await load();
    expect(await s.getPackagingEnabled('b1')).toBe(true);
    expect((await s.getPackagingUnits('b1')).map((u) => [u.id, u.name, u.defaultSize])).toEqual([
      ['pack', 'Упаковка', 10], ['box', 'Коробка', 24], ['set', 'Набор', 2], ['pallet', 'Палета', 100],
    ]);
    expect(await s.loadEnabledModules('b1')).toEqual([]);
  });

  it('a row made by saving the modules takes the column default, packaging off', async () => {
    const s = await load();
    await s.saveEnabledModules('b1', ['pos']);
    expect(await s.getPackagingEnabled('b1')).toBe(false);
    expect(await s.loadEnabledModules('b1')).toEqual(['pos']);
  });
});

describe('packaging units', () => {
  const custom = { id: '3f0c8f8e-2c1a-4d3b-9a77-3c2b1f0e9d10', name: 'Ящик', shortName: 'ящ.', defaultSize: 6 };

  it.each([
    ['de', '[]', [['Packung', 'Pkg.', 10], ['Karton', 'Ktn.', 24], ['Set', 'Set', 2], ['Palette', 'Pal.', 100]]],
    ['ru', JSON.stringify([{ id: 'pack', name: 'Pack', shortName: 'pack', defaultSize: 12 }]), [['Упаковка', 'уп.', 12]]],
    ['ja', JSON.stringify([custom]), [['Ящик', 'ящ.', 6]]],
    ['en', 'not json', [['Pack', 'pack', 10], ['Box', 'box', 24], ['Set', 'set', 2], ['Pallet', 'plt.', 100]]],
  ])('locale %s, stored %s', async (locale, stored, expected) => {
    const s = await load();
    s.useUiStore.setState({ locale: locale as 'de' });
    await s.ensureBusinessSettingsTable();
    await s.db.execute(
      "INSERT INTO business_settings (id, business_id, modules, packaging_units, updated_at) VALUES ('b1', 'b1', '[]', ?, 'now')",
      [stored],
    );
    expect((await s.getPackagingUnits('b1')).map((u) => [u.name, u.shortName, u.defaultSize])).toEqual(expected);
  });

  it('each save touches only its own columns; signed in, the PATCH carries both values', async () => {
    const s = await load();
    await s.saveEnabledModules('b1', ['crm', 'pos']);
    await s.savePackagingEnabled('b1', true);
    await s.savePackagingUnits('b1', [custom]);
    expect(patch).not.toHaveBeenCalled();
    expect(await s.loadEnabledModules('b1')).toEqual(['crm', 'pos']);
    expect(await s.getPackagingEnabled('b1')).toBe(true);

    s.useAuthStore.setState({ accessToken: 'token' });
    await s.savePackagingEnabled('b1', false);
    expect(patch).toHaveBeenLastCalledWith('/businesses/me/packaging-settings', { enabled: false, units: [custom] });
  });

  it('a failed PATCH rejects after the local write', async () => {
    const s = await load();
    s.useAuthStore.setState({ accessToken: 'token' });
    patch.mockRejectedValueOnce(new Error('offline'));
    await expect(s.savePackagingEnabled('b1', true)).rejects.toThrow('offline');
    expect(await s.getPackagingEnabled('b1')).toBe(true);
  });
});

describe('modules', () => {
  it('stored modules that are not valid JSON give an empty list', async () => {
    const s = await load();
    await s.ensureBusinessSettingsTable();
    await s.db.execute("INSERT INTO business_settings (id, business_id, modules, updated_at) VALUES ('b1', 'b1', '[pos', 'now')");
    expect(await s.loadEnabledModules('b1')).toEqual([]);
  });

  it('saves and their PATCH land in the order of the calls', async () => {
    const s = await load();
    s.useAuthStore.setState({ accessToken: 'token' });
    const sent: unknown[] = [];
    // The first PATCH answers last; the second must still wait for it.
    patch.mockImplementation((_path: string, body: unknown) =>
      new Promise((resolve) => setTimeout(() => { sent.push(body); resolve({}); }, sent.length === 0 ? 30 : 0)));
    const saves = [s.saveEnabledModules('b1', ['pos']), s.saveEnabledModules('b1', ['pos', 'crm']), s.saveEnabledModules('b1', [])];
    s.pushEnabledModules(['pos']);
    s.pushEnabledModules([]);
    await Promise.all(saves);
    expect(await s.loadEnabledModules('b1')).toEqual([]);
    await vi.waitFor(() => expect(sent).toHaveLength(2));
    expect(sent).toEqual([{ modules: ['pos'] }, { modules: [] }]);
  });

  it('pushEnabledModules sends nothing while signed out or offline', async () => {
    const s = await load();
    s.pushEnabledModules(['pos']);
    s.useAuthStore.setState({ accessToken: 'token' });
    vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);
    s.pushEnabledModules(['pos']);
    vi.restoreAllMocks();
    expect(patch).not.toHaveBeenCalled();
  });
});

describe('ensureBusinessSettingsTable', () => {
  it('adds both packaging columns to an older table', async () => {
    const s = await load();
    await s.db.execute('CREATE TABLE business_settings (id TEXT PRIMARY KEY, business_id TEXT NOT NULL, modules TEXT NOT NULL DEFAULT \'[]\', updated_at TEXT NOT NULL)');
    await s.db.execute("INSERT INTO business_settings VALUES ('b1', 'b1', '[\"pos\"]', 'now')");
    expect(await s.getPackagingEnabled('b1')).toBe(false);
    const columns = await s.db.select<{ name: string }>('PRAGMA table_info(business_settings)');
    expect(columns.map((c) => c.name)).toEqual(['id', 'business_id', 'modules', 'updated_at', 'packaging_enabled', 'packaging_units']);
  });
});
