import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { MemoryRouter } from 'react-router';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { useConfirmStore } from '@/app/ui/confirm';
import { useToastStore } from '@/app/ui/toast';
import { useUiStore } from '@/app/stores/useUiStore';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { freshDevice, signInAs, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { getDb } from '../../../tests/unit/testDb';
import { pageReload } from '../hooks/pageReload';
import SettingsPage from './SettingsPage';

configure({ asyncUtilTimeout: 10_000 });
vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let server: FakeSyncServer;
let accountNo = 0;
let businessId = '';
withFakeSyncServer((started) => (server = started));

type Viewer = 'signed out' | 'owner' | 'manager' | 'cashier';

// A business with an owner, and the viewer signed in to it (or nobody signed in).
async function asViewer(viewer: Viewer): Promise<void> {
  const owner = `owner${++accountNo}@example.test`;
  businessId = server.createAccount({ email: owner, password: 'secret123', name: 'Olga' }).businessId;
  await freshDevice({ id: businessId, name: 'Corner shop', type: 'retail' });
  useAuthStore.getState().clearAuth();
  if (viewer === 'owner') signInAs(server, owner);
  if (viewer === 'manager' || viewer === 'cashier') {
    const email = `${viewer}${accountNo}@example.test`;
    server.createAccount({ email, password: 'secret123', name: 'Ivan', businessId, role: viewer });
    signInAs(server, email);
  }
}

function renderPage() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  return render(
    <QueryClientProvider client={client}>
      <MemoryRouter>
        <SettingsPage />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

const shownSections = () =>
  [...document.querySelectorAll('[data-testid^="settings-"], [data-testid="custom-attributes-manager"]')]
    .map((e) => e.getAttribute('data-testid')!.replace('settings-', ''))
    .filter((id) => id !== 'page');

const answer = async (yes: boolean) => {
  await waitFor(() => expect(useConfirmStore.getState().open).toBe(true));
  act(() => useConfirmStore.getState().answer(yes));
};

beforeEach(() => {
  useUiStore.setState({ locale: 'en' });
  useModulesStore.setState({ enabledByBusiness: {} });
  useToastStore.setState({ toasts: [] });
});
afterEach(() => {
  cleanup();
  delete window.__VELMAR__;
  vi.restoreAllMocks();
});

const LOCAL = ['business', 'packaging', 'profile', 'feedback', 'appearance', 'custom-attributes-manager', 'modules', 'data', 'danger', 'footer'];

describe('settings sections', () => {
  it.each<[Viewer, boolean, string[]]>([
    ['signed out', false, LOCAL],
    ['signed out', true, ['business', 'packaging', 'updates', ...LOCAL.slice(2)]],
    ['owner', false, ['business', 'packaging', 'profile', 'account', 'feedback', 'team', 'appearance', 'custom-attributes-manager', 'modules', 'data', 'danger', 'footer']],
    ['owner', true, ['business', 'packaging', 'updates', 'profile', 'account', 'feedback', 'team', 'appearance', 'custom-attributes-manager', 'modules', 'data', 'danger', 'footer']],
    ['manager', false, ['packaging', 'profile', 'account', 'feedback', 'team', 'appearance', 'footer']],
    ['manager', true, ['packaging', 'updates', 'profile', 'account', 'feedback', 'team', 'appearance', 'footer']],
    ['cashier', false, ['packaging', 'profile', 'account', 'feedback', 'appearance', 'footer']],
    ['cashier', true, ['packaging', 'updates', 'profile', 'account', 'feedback', 'appearance', 'footer']],
  ])('%s (desktop: %s) sees the sections in order', async (viewer, desktop, expected) => {
    await asViewer(viewer);
    if (desktop) window.__VELMAR__ = { invoke: vi.fn(async (command: string) => (command === 'plugin:app|version' ? '1.4.2' : null)), listen: vi.fn(async () => 1), unlisten: vi.fn(async () => undefined) };
    renderPage();
    await waitFor(() => expect(shownSections()).toEqual(expected));
    if (desktop) await screen.findByText('Current version: 1.4.2');
  });

  it('the manager sees the users without a tab bar; the cashier edits no package', async () => {
    await asViewer('manager');
    renderPage();
    const team = await screen.findByTestId('settings-team');
    await within(team).findByText('Ivan (you)');
    expect(within(team).queryByRole('tablist')).toBeNull();
    cleanup();

    await asViewer('cashier');
    renderPage();
    const packaging = await screen.findByTestId('settings-packaging');
    await waitFor(() => expect(within(packaging).getByRole('switch')).toHaveProperty('disabled', true));
  });
});

describe('team', () => {
  it('creates a member with the first role that is not the owner\'s and shows the server\'s refusal joined', async () => {
    await asViewer('owner');
    renderPage();
    const team = await screen.findByTestId('settings-team');
    await within(team).findByText('Olga (you)');
    const own = within(team).getAllByRole('listitem')[0];
    expect(within(own).getByRole('combobox')).toHaveProperty('disabled', true);
    expect(within(own).getByRole('button', { name: 'Disable' })).toHaveProperty('disabled', true);

    const add = within(team).getByRole('button', { name: 'Add user' });
    await waitFor(() => expect(add).toHaveProperty('disabled', false));
    fireEvent.click(add);
    const dialog = await screen.findByRole('dialog');
    expect((within(dialog).getByLabelText('Role') as HTMLSelectElement).value).toBe('role-manager');
    const create = within(dialog).getByRole('button', { name: 'Create' });
    fireEvent.change(within(dialog).getByLabelText('Name'), { target: { value: 'Ivan' } });
    fireEvent.change(within(dialog).getByLabelText('Email'), { target: { value: 'olga-again@' } });
    fireEvent.change(within(dialog).getByLabelText('Temporary password'), { target: { value: 'seven77' } });
    expect(create).toHaveProperty('disabled', true);
    fireEvent.change(within(dialog).getByLabelText('Temporary password'), { target: { value: 'eight888' } });
    expect(create).toHaveProperty('disabled', false);
    server.fault({ path: '/members', method: 'POST', status: 400, body: { message: ['email must be an email', 'name is taken'] }, times: 1 });
    fireEvent.click(create);
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toContain('email must be an email, name is taken'));
    expect(screen.getByRole('dialog')).toBeTruthy();

    fireEvent.change(within(dialog).getByLabelText('Email'), { target: { value: `ivan${accountNo}@example.test` } });
    fireEvent.click(create);
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    const ivan = (await within(team).findByText('Ivan')).closest('li')!;
    expect((within(ivan).getByRole('combobox') as HTMLSelectElement).value).toBe('role-manager');

    // A refused change shows the member's role again.
    server.fault({ path: `/members/${server.accounts.findByEmail(`ivan${accountNo}@example.test`)!.id}`, method: 'PATCH', status: 403, body: { message: 'Not allowed today' }, times: 1 });
    fireEvent.change(within(ivan).getByRole('combobox'), { target: { value: 'role-cashier' } });
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toContain('Not allowed today'));
    await waitFor(() => expect((within(ivan).getByRole('combobox') as HTMLSelectElement).value).toBe('role-manager'));
  });

  it('a failed member list shows its error with a retry; the owner role opens read-only', async () => {
    await asViewer('owner');
    server.fault({ path: '/members', method: 'GET', status: 500, body: { message: 'Members are resting' }, times: 1 });
    renderPage();
    const team = await screen.findByTestId('settings-team');
    await within(team).findByText('Members are resting');
    expect(within(team).queryByText('No members yet')).toBeNull();
    fireEvent.click(within(team).getByRole('button', { name: 'Try again' }));
    await within(team).findByText('Olga (you)');

    fireEvent.click(within(team).getByRole('tab', { name: 'Roles' }));
    const ownerRow = (await within(team).findByText('Owner')).closest('li')!;
    fireEvent.click(within(ownerRow).getByRole('button', { name: 'Open' }));
    const dialog = await screen.findByRole('dialog');
    expect(within(dialog).queryByRole('button', { name: 'Save' })).toBeNull();
    expect(within(dialog).getAllByRole('checkbox').every((box) => (box as HTMLInputElement).disabled && (box as HTMLInputElement).checked)).toBe(true);
    expect(within(dialog).queryByText('Select all')).toBeNull();
  });
});

describe('business type change', () => {
  it('saves the type, enables the offered modules and applies the presets before the page reloads', async () => {
    await asViewer('signed out');
    const db = await getDb();
    let atReload: Promise<unknown[]> | undefined;
    vi.spyOn(pageReload, 'reload').mockImplementation(() => {
      // Statements run in order: a read issued now sees exactly what was written before the reload.
      atReload = Promise.all([
        db.select('SELECT type FROM businesses'),
        db.select('SELECT modules FROM business_settings WHERE id = ?', [businessId]),
        db.select('SELECT COUNT(*) AS n FROM custom_attribute_groups'),
      ]);
    });
    renderPage();
    const section = await screen.findByTestId('settings-business');
    fireEvent.click(within(section).getByTestId('btype-pharmacy'));
    await answer(false);
    expect(pageReload.reload).not.toHaveBeenCalled();

    fireEvent.click(within(section).getByTestId('btype-pharmacy'));
    await answer(true);
    await waitFor(() => expect(useConfirmStore.getState().config.title).toBe('Recommended modules'));
    await answer(true);
    await waitFor(() => expect(atReload).toBeDefined());
    const [type, modules, groups] = await atReload!;
    expect(type).toEqual([{ type: 'pharmacy' }]);
    expect(modules).toEqual([{ modules: '["pos","expiry_tracking"]' }]);
    expect((groups as Array<{ n: number }>)[0].n).toBeGreaterThan(0);
    expect(useModulesStore.getState().enabledByBusiness[businessId]).toEqual(['pos', 'expiry_tracking']);
  });

  it('a failed local write shows in the section\'s line', async () => {
    await asViewer('signed out');
    renderPage();
    const section = await screen.findByTestId('settings-business');
    await (await getDb()).execute('DROP TABLE businesses');
    fireEvent.click(within(section).getByRole('button', { name: 'Save changes' }));
    expect((await within(section).findByTestId('business-error')).textContent).toMatch(/no such table: businesses/);
  });
});

describe('packaging units', () => {
  it('refuses a size that is not a whole number of at least 2 on leaving the field, and adds a valid unit', async () => {
    await asViewer('signed out');
    renderPage();
    const section = await screen.findByTestId('settings-packaging');
    const toggle = within(section).getByRole('switch');
    await waitFor(() => expect(toggle).toHaveProperty('disabled', false));
    if (toggle.getAttribute('aria-checked') !== 'true') fireEvent.click(toggle);
    const list = await within(section).findByTestId('packaging-units');
    const firstSize = () => within(list).getAllByLabelText('Units per package')[0] as HTMLInputElement;
    const stored = firstSize().value;
    for (const typed of ['1.5', '1', 'abc']) {
      fireEvent.change(firstSize(), { target: { value: typed } });
      fireEvent.blur(firstSize());
      await waitFor(() => expect(firstSize().value).toBe(stored));
    }
    const rows = within(list).getAllByRole('listitem').length;
    const addRow = within(section).getByRole('button', { name: 'Add package' }).closest('form')!;
    fireEvent.change(within(addRow).getByLabelText('Name'), { target: { value: 'Crate' } });
    fireEvent.change(within(addRow).getByLabelText('Short name'), { target: { value: 'cr.' } });
    fireEvent.change(within(addRow).getByLabelText('Units per package'), { target: { value: '1.5' } });
    fireEvent.click(within(addRow).getByRole('button', { name: 'Add package' }));
    fireEvent.change(within(addRow).getByLabelText('Units per package'), { target: { value: '12' } });
    fireEvent.click(within(addRow).getByRole('button', { name: 'Add package' }));
    await waitFor(() => expect(within(list).getAllByRole('listitem')).toHaveLength(rows + 1));
    const [row] = await (await getDb()).select<{ units: string }>('SELECT packaging_units AS units FROM business_settings WHERE id = ?', [businessId]);
    expect(JSON.parse(row.units).at(-1)).toMatchObject({ name: 'Crate', shortName: 'cr.', defaultSize: 12 });
  });
});

describe('danger zone', () => {
  it('signed in, the question says the server and every device lose the data too; a failure is shown and keeps everything', async () => {
    await asViewer('owner');
    await (await getDb()).execute('INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['w1', businessId, 'Main', 'T', 'T']);
    renderPage();
    const zone = await screen.findByTestId('settings-danger');
    fireEvent.click(within(zone).getByRole('button', { name: 'Clear' }));
    await waitFor(() => expect(useConfirmStore.getState().config.message).toMatch(/also deleted on the server and on every device of the business/));
    await answer(false);

    // A clearing that cannot finish rolls back and says so.
    await (await getDb()).execute('CREATE TRIGGER refuse_clearing BEFORE DELETE ON warehouses BEGIN SELECT RAISE(ABORT, \'disk on fire\'); END');
    fireEvent.click(within(zone).getByRole('button', { name: 'Clear' }));
    await answer(true);
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message).join()).toMatch(/disk on fire/));
    expect(await (await getDb()).select('SELECT id FROM warehouses')).toEqual([{ id: 'w1' }]);
    expect(within(zone).queryByText('Database cleared')).toBeNull();
  });
});

describe('data and the account', () => {
  it('an import asks the restore question first and shows a refused file in its line', async () => {
    await asViewer('signed out');
    renderPage();
    const data = await screen.findByTestId('settings-data');
    const input = within(data).getByTestId('import-file');
    const content = '{"version": 2, "tables": {}}';
    // jsdom's File cannot read itself.
    const file = Object.assign(new File([content], 'old.json', { type: 'application/json' }), { text: async () => content });
    fireEvent.change(input, { target: { files: [file] } });
    await answer(false);
    expect(within(data).queryByTestId('import-error')).toBeNull();
    fireEvent.change(input, { target: { files: [file] } });
    await waitFor(() => expect(useConfirmStore.getState().config.title).toBe('Restore this backup?'));
    await answer(true);
    expect((await within(data).findByTestId('import-error')).textContent).toBe('Unsupported backup version');
  });

  it('a member whose changes cannot be pushed is told how many the deletion loses', async () => {
    await asViewer('cashier');
    server.fault({ path: '/sync/push', status: 503 });
    await (await getDb()).execute(
      "INSERT INTO sync_outbox (op_id, entity, entity_id, operation, payload, client_ts) VALUES ('o1', 'products', 'p1', 'upsert', '{}', 'T'), ('o2', 'products', 'p2', 'upsert', '{}', 'T')",
    );
    const { useSyncStore } = await import('@/account/sync');
    useSyncStore.setState({ pendingCount: 2 });
    renderPage();
    fireEvent.click(within(await screen.findByTestId('settings-account')).getByRole('button', { name: 'Delete account' }));
    const dialog = await screen.findByRole('dialog');
    expect((await within(dialog).findByTestId('unsent-warning', {}, { timeout: 15_000 })).textContent).toBe('2 changes have not reached the server and will be lost.');
    const { resetOutboxForBusinessSwitch } = await import('@/account/sync');
    await resetOutboxForBusinessSwitch();
  });
});
