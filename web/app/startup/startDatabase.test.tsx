import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { cleanup, render } from '@testing-library/react';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));
const serverGet = vi.fn();
vi.mock('@/account/api/apiClient', () => ({
  apiClient: { get: (...args: unknown[]) => serverGet(...args), patch: vi.fn(() => Promise.resolve({})) },
}));
const backup = vi.fn<() => Promise<void>>();
vi.mock('@/db/backup/snapshots', () => ({ runAutoBackupIfDue: () => backup() }));
const migrate = vi.fn<() => Promise<void>>();
vi.mock('@/db/migrations/runner', async (importOriginal) => {
  const actual = await importOriginal<typeof import('@/db/migrations/runner')>();
  migrate.mockImplementation(() => actual.runMigrations());
  return { ...actual, runMigrations: () => migrate() };
});

const shop = {
  id: 'b1', name: 'Shop', type: 'retail', currency: 'USD', timezone: 'Asia/Almaty', address: null,
  createdAt: '2026-01-01T00:00:00.000Z', updatedAt: '2026-01-01T00:00:00.000Z',
};

// A fresh page: fresh modules, stores, database and start record.
async function page() {
  vi.resetModules();
  const handle = (await import('@/db/handle')) as typeof import('../../../tests/unit/testDb');
  handle.resetTestDb();
  return {
    db: await handle.getDb(),
    ...(await import('./startDatabase')),
    ...(await import('./AppStartupProvider')),
    ...(await import('./ErrorBoundary')),
    ...(await import('@/app/stores/useBusinessStore')),
    ...(await import('@/account/session/useAuthStore')),
    ...(await import('@/app/businessSettings/useModulesStore')),
    ...(await import('@/app/stores/useDbReadyStore')),
    ...(await import('@/app/businessSettings/businessSettings')),
    ...(await import('@/account/sync/syncStore')),
  };
}
type Page = Awaited<ReturnType<typeof page>>;

// The whole start: the rest waits after the database is ready, on the fake clock the test moves on.
async function startUp(p: Page): Promise<void> {
  const run = p.startDatabase();
  await p.whenDbReady();
  await vi.advanceTimersByTimeAsync(p.START_UP_REST_DELAY_MS);
  await run;
}

// Records the statements given to the handle itself (a transaction's own are not).
function recordStatements(db: Page['db']): string[] {
  const statements: string[] = [];
  const { select, execute } = db;
  vi.spyOn(db, 'select').mockImplementation((sql, values) => {
    statements.push(sql);
    return select(sql, values);
  });
  vi.spyOn(db, 'execute').mockImplementation((sql, values) => {
    statements.push(sql);
    return execute(sql, values);
  });
  return statements;
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout'] });
  localStorage.clear();
  serverGet.mockReset();
  backup.mockReset();
  backup.mockResolvedValue(undefined);
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('database start', () => {
  it('first start without a business: migrated, nothing written, ready', async () => {
    const p = await page();
    await startUp(p);
    expect(p.useDbReadyStore.getState().dbReady).toBe(true);
    expect(await p.db.select('SELECT * FROM businesses')).toEqual([]);
    expect((await p.db.select<{ v: number }>('SELECT MAX(version) AS v FROM schema_version'))[0].v).toBeGreaterThan(20);
    expect(backup).not.toHaveBeenCalled();
    // The first test also pays for loading the whole start-up module graph afresh.
  }, 20_000);

  it('a stored business: its row is written, orphaned category links cleared, local modules loaded, the backup due later', async () => {
    const p = await page();
    p.useBusinessStore.getState().setBusiness(shop);
    await startUp(p);
    await p.saveEnabledModules('b1', ['pos', 'crm']);
    // A category removed by a restore, foreign keys off, as the restore leaves it.
    await p.db.execute('PRAGMA foreign_keys = OFF');
    await p.db.execute(
      "INSERT INTO products (id, business_id, name, category_id, created_at, updated_at) VALUES ('p1', 'b1', 'Tea', 'gone', 'x', 'x')",
    );
    await p.db.execute('PRAGMA foreign_keys = ON');
    await startUp(p);
    expect(await p.db.select('SELECT id, name, currency FROM businesses')).toEqual([{ id: 'b1', name: 'Shop', currency: 'USD' }]);
    expect(await p.db.select("SELECT category_id FROM products WHERE id = 'p1'")).toEqual([{ category_id: null }]);
    expect(p.useModulesStore.getState().enabledByBusiness.b1).toEqual(['pos', 'crm']);
    expect(serverGet).not.toHaveBeenCalled();
    expect(backup).not.toHaveBeenCalled();
    vi.advanceTimersByTime(p.AUTO_BACKUP_DELAY_MS);
    expect(backup).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['signed in and online: the server list wins, also when empty', true, true, [], []],
    ['offline: the server is not asked', true, false, [], ['pos', 'crm']],
    ['signed out: the server is not asked', false, true, [], ['pos', 'crm']],
  ])('%s', async (_name, signedIn, online, serverModules, expected) => {
    const p = await page();
    p.useBusinessStore.getState().setBusiness(shop);
    await startUp(p);
    await p.saveEnabledModules('b1', ['pos', 'crm']);
    if (signedIn) p.useAuthStore.setState({ accessToken: 'token' });
    vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(online);
    serverGet.mockResolvedValue({ data: { modules: serverModules } });
    await startUp(p);
    expect(p.useModulesStore.getState().enabledByBusiness.b1).toEqual(expected);
    expect(await p.loadEnabledModules('b1')).toEqual(['pos', 'crm']);
    expect(serverGet).toHaveBeenCalledTimes(signedIn && online ? 1 : 0);
  });

  it('a failing server list keeps the local one', async () => {
    const p = await page();
    p.useBusinessStore.getState().setBusiness(shop);
    await startUp(p);
    await p.saveEnabledModules('b1', ['pos']);
    p.useAuthStore.setState({ accessToken: 'token' });
    serverGet.mockRejectedValue(new Error('500'));
    await startUp(p);
    expect(p.useModulesStore.getState().enabledByBusiness.b1).toEqual(['pos']);
  });

  it('a failing migration is logged and the database is marked ready all the same', async () => {
    const p = await page();
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    p.useBusinessStore.getState().setBusiness(shop);
    migrate.mockRejectedValueOnce(new Error('disk full'));
    await p.startDatabase();
    expect(error).toHaveBeenCalledWith('Migration failed:', expect.objectContaining({ message: 'disk full' }));
    expect(p.useDbReadyStore.getState()).toMatchObject({ dbReady: true, settled: true });
  });

  it('the automatic backup is not awaited and its failure only warns', async () => {
    const p = await page();
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    p.useBusinessStore.getState().setBusiness(shop);
    backup.mockRejectedValue(new Error('quota'));
    await startUp(p);
    expect(p.useDbReadyStore.getState().dbReady).toBe(true);
    vi.advanceTimersByTime(p.AUTO_BACKUP_DELAY_MS);
    await vi.waitFor(() => expect(warn).toHaveBeenCalledWith('Automatic backup failed:', expect.any(Error)));
  });

  it('runs once per page even when the error boundary remounts the tree', async () => {
    vi.useRealTimers();
    const p = await page();
    migrate.mockClear();
    let fail = true;
    function Screen() {
      if (fail) throw new Error('render failure');
      return <p>ok</p>;
    }
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const view = render(
      <p.ErrorBoundary>
        <p.AppStartupProvider>
          <Screen />
        </p.AppStartupProvider>
      </p.ErrorBoundary>,
    );
    expect(view.getByRole('alert').textContent).toContain('render failure');
    fail = false;
    view.getByRole('button').click();
    await vi.waitFor(() => expect(view.getByText('ok')).toBeTruthy());
    await p.startDatabaseOnce();
    expect(migrate).toHaveBeenCalledTimes(1);
  });

  it('is ready once migrated, having sent only the version read and the business row; the rest, then settled, later', async () => {
    const p = await page();
    p.useBusinessStore.getState().setBusiness(shop);
    await startUp(p);
    await p.saveEnabledModules('b1', ['pos']);
    await p.db.transaction((tx) => tx.execute("INSERT INTO products (id, business_id, name, category_id, created_at, updated_at) VALUES ('p1', 'b1', 'Tea', 'gone', 'x', 'x')"), { foreignKeys: false });
    // As the last run left them in local storage.
    p.useModulesStore.setState({ enabledByBusiness: {} });
    p.useSyncStore.setState({ pendingCount: 7 });
    const statements = recordStatements(p.db);
    let sentBeforeReady = -1;
    p.useDbReadyStore.subscribe(({ dbReady }) => {
      if (dbReady) sentBeforeReady = statements.length;
    });

    const run = p.startDatabase();
    await p.whenDbReady();
    expect(statements.slice(0, sentBeforeReady)).toEqual(['SELECT MAX(version) as version FROM schema_version', expect.stringMatching(/^INSERT INTO businesses/)]);
    await vi.advanceTimersByTimeAsync(p.START_UP_REST_DELAY_MS - 1);
    expect(statements).toHaveLength(sentBeforeReady);
    expect(p.useDbReadyStore.getState().settled).toBe(false);
    expect(p.useModulesStore.getState().enabledByBusiness).toEqual({});
    expect(p.useSyncStore.getState().pendingCount).toBe(7);

    await vi.advanceTimersByTimeAsync(1);
    await run;
    expect(await p.db.select("SELECT category_id FROM products WHERE id = 'p1'")).toEqual([{ category_id: null }]);
    expect(p.useModulesStore.getState().enabledByBusiness).toEqual({ b1: ['pos'] });
    // Read from the table (signed out, nothing is queued).
    expect(p.useSyncStore.getState().pendingCount).toBe(0);
    expect(p.useDbReadyStore.getState().settled).toBe(true);
  });
});
