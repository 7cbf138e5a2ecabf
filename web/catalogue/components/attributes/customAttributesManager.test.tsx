import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, cleanup, configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useAuthStore } from '@/account/session/useAuthStore';
import { registerTablesChanged } from '@/app/screenKit';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useDbReadyStore } from '@/app/stores/useDbReadyStore';
import { useUiStore } from '@/app/stores/useUiStore';
import { ConfirmDialogHost } from '@/app/ui';
import { runMigrations } from '@/db/migrations/runner';
import { getDb, resetTestDb } from '../../../../tests/unit/testDb';
import { attributeFormData, cleanSystemName, EMPTY_ATTRIBUTE_FORM, systemNameFromTitle, withOption } from '../../rules/attributeForm';
import { CustomAttributesManager } from './CustomAttributesManager';
import { emptyOutboxTable, outboxOperations } from '../../../../tests/unit/signedInOutbox';
import { catalogueFeature } from '../../index';

configure({ asyncUtilTimeout: 10_000 });
vi.mock('@/db/handle', () => import('../../../../tests/unit/testDb'));
vi.mock('@/account/sync/push', () => ({ runPush: async () => true }));

const B = 'b-attrs';
const rows = async (sql: string) => (await getDb()).select(sql);
const queued = async () => (await outboxOperations()).map((op) => `${op.operation} ${op.entity}`);

describe('attribute form rules', () => {
  it.each([
    ['OEM номер', 'oem_'],
    ['Цвет', ''],
    ['  Max   Speed ', '_max_speed_'],
    ['Weight (kg)', 'weight_kg'],
    ['a'.repeat(60), 'a'.repeat(50)],
  ])('the title %j proposes the system name %j', (title, name) => {
    expect(systemNameFromTitle(title)).toBe(name);
  });

  it.each([
    ['Color-2', 'color2'],
    ['__proto__', '__proto__'],
    ['цвет x', 'x'],
  ])('typed %j keeps %j', (typed, kept) => {
    expect(cleanSystemName(typed)).toBe(kept);
  });

  it.each([
    [[], ' Новая ', ['Новая']],
    [['Новая'], 'Новая', ['Новая']],
    [['Новая'], '   ', ['Новая']],
  ])('adding to %j the text %j gives %j', (options, text, expected) => {
    expect(withOption(options, text)).toEqual(expected);
  });

  it.each([
    [{ title: ' ', name: 'x' }, null],
    [{ title: 'Цвет', name: '' }, null],
    [{ title: ' Цвет ', name: 'color', placeholder: ' красный ', options: ['a'] }, { title: 'Цвет', name: 'color', placeholder: 'красный', values: null }],
    [{ title: 'Состояние', name: 'condition', type: 'select', options: [] }, { values: null }],
    [{ title: 'Состояние', name: 'condition', type: 'choice', options: ['Да'] }, { values: ['Да'] }],
  ] as const)('the form %j saves %j', (fields, expected) => {
    const data = attributeFormData({ ...EMPTY_ATTRIBUTE_FORM, ...fields, options: [...(('options' in fields && fields.options) || [])] });
    if (expected === null) expect(data).toBeNull();
    else expect(data).toMatchObject(expected);
  });
});

function renderManager() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  registerTablesChanged(client, catalogueFeature.invalidation ?? []);
  return render(
    <QueryClientProvider client={client}>
      <CustomAttributesManager />
      <ConfirmDialogHost />
    </QueryClientProvider>,
  );
}

describe('CustomAttributesManager', () => {
  beforeEach(async () => {
    resetTestDb();
    await runMigrations();
    useAuthStore.setState({ accessToken: 'token', refreshToken: 'refresh' });
    const at = '2026-01-01T00:00:00.000Z';
    useBusinessStore.setState({ business: { id: B, name: 'Shop', type: 'retail', currency: 'KZT', timezone: 'Asia/Almaty', address: null, createdAt: at, updatedAt: at } });
    useDbReadyStore.setState({ dbReady: true });
    useUiStore.setState({ locale: 'en' });
    await emptyOutboxTable();
  });
  afterEach(cleanup);

  it('shows the load error with the reason when the groups cannot be read', async () => {
    await (await getDb()).execute('DROP TABLE custom_attribute_groups');
    renderManager();
    const alert = await screen.findByRole('alert');
    expect(alert.textContent).toContain('Failed to load attributes');
    expect(alert.textContent).toContain('no such table: custom_attribute_groups');
  });

  it('creates a group and an option attribute by keyboard, edits it and deletes the group after asking', async () => {
    renderManager();
    fireEvent.click(await screen.findByRole('button', { name: 'Create Group' }));
    let dialog = screen.getByRole('dialog');
    expect(within(dialog).getByRole('button', { name: 'Create' })).toHaveProperty('disabled', true);
    const groupName = within(dialog).getByLabelText('Group Name *');
    expect(document.activeElement).toBe(groupName);
    fireEvent.click(within(dialog).getByRole('button', { name: 'Filterable' }));
    fireEvent.change(groupName, { target: { value: 'Технические характеристики' } });
    fireEvent.keyDown(groupName, { key: 'Enter' });
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(await rows('SELECT name, model_id, model, is_filterable, is_required FROM custom_attribute_groups')).toEqual([
      { name: 'Технические характеристики', model_id: B, model: 'product', is_filterable: 1, is_required: 0 },
    ]);
    await screen.findByText('No attributes in this group');

    fireEvent.click(screen.getByRole('button', { name: 'Add attribute' }));
    dialog = screen.getByRole('dialog');
    fireEvent.change(within(dialog).getByLabelText('Name (Title) *'), { target: { value: 'OEM номер' } });
    const systemName = within(dialog).getByLabelText('System Name (key) *') as HTMLInputElement;
    expect(systemName.value).toBe('oem_');
    fireEvent.change(systemName, { target: { value: 'Cond-ition' } });
    expect(systemName.value).toBe('condition');
    fireEvent.change(within(dialog).getByLabelText('Field Type'), { target: { value: 'select' } });
    const option = within(dialog).getByLabelText('Add option...');
    for (const text of ['Новая', ' Новая ', 'Б/У']) {
      fireEvent.change(option, { target: { value: text } });
      fireEvent.keyDown(option, { key: 'Enter' });
    }
    expect(within(within(dialog).getByTestId('attr-options')).getAllByRole('listitem').map((li) => li.textContent)).toEqual(['Новая', 'Б/У']);
    fireEvent.click(within(dialog).getByRole('button', { name: 'Required' }));
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(await rows('SELECT name, title, type, options, required FROM custom_attributes')).toEqual([
      { name: 'condition', title: 'OEM номер', type: 'select', options: '["Новая","Б/У"]', required: 1 },
    ]);

    // Editing the title leaves the system name alone.
    fireEvent.click(await screen.findByRole('button', { name: 'Edit: OEM номер' }));
    dialog = screen.getByRole('dialog');
    fireEvent.change(within(dialog).getByLabelText('Name (Title) *'), { target: { value: 'Состояние' } });
    expect((within(dialog).getByLabelText('System Name (key) *') as HTMLInputElement).value).toBe('condition');
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }));
    await screen.findByText('Состояние');

    // Refused first, then agreed: the group goes with its attribute, one delete queued for the group.
    for (const answer of ['Cancel', 'Delete']) {
      fireEvent.click(screen.getByRole('button', { name: 'Delete: Технические характеристики' }));
      const asked = await screen.findByRole('alertdialog');
      await act(async () => fireEvent.click(within(asked).getByRole('button', { name: answer })));
    }
    await screen.findByText('Attributes not configured');
    expect(await rows('SELECT COUNT(*) AS n FROM custom_attributes')).toEqual([{ n: 0 }]);
    expect((await queued())).toEqual([
      'upsert custom_attribute_groups',
      'upsert custom_attributes',
      'upsert custom_attributes',
      'delete custom_attribute_groups',
    ]);
  });
});
