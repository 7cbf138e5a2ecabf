import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { configure, act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { runMigrations } from '@/db/migrations/runner';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { useDbReadyStore } from '@/app/stores/useDbReadyStore';
import { useUiStore } from '@/app/stores/useUiStore';
import { useToastStore } from '@/app/ui/toast';
import { followDefaultWarehouseName, toggleModule } from '../rules/introRules';
import { writeIntroSetup } from '../repositories/finishIntroSetup';
import IntroPage from './IntroPage';

// A busy machine answers the fake server slowly.
configure({ asyncUtilTimeout: 10_000 });

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const rows = async (sql: string) => (await getDb()).select(sql);

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  useBusinessStore.getState().clearBusiness();
  useModulesStore.setState({ enabledByBusiness: {} });
  useUiStore.setState({ locale: 'en' });
  useDbReadyStore.setState({ dbReady: true });
  useToastStore.setState({ toasts: [] });
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('wizard rules', () => {
  it.each([
    [['pos'], 'crm', ['pos', 'crm']],
    [['pos', 'crm'], 'pos', ['crm']],
  ] as const)('toggling in %j the module %s gives %j', (selected, id, expected) => {
    expect(toggleModule(selected, id)).toEqual(expected);
  });

  it.each([
    ['Основной склад', 'Main warehouse', 'Main warehouse'],
    ['Main warehouse', 'Основной склад', 'Основной склад'],
    ['Негізгі қойма', 'Основной склад', 'Негізгі қойма'],
    ['Shop floor', 'Основной склад', 'Shop floor'],
  ])('the name %s with the default %s becomes %s', (current, fallback, expected) => {
    expect(followDefaultWarehouseName(current, fallback)).toBe(expected);
  });
});

describe('writeIntroSetup', { timeout: 20_000 }, () => {
  it('writes the business, settings, presets and warehouse with the name trimmed', async () => {
    const business = await writeIntroSetup({ businessName: '  Acme  ', businessType: 'pharmacy', modules: ['pos', 'crm'], warehouse: { name: ' Main ', address: '  ' } });
    expect(await rows('SELECT name, type, currency, timezone, address FROM businesses')).toEqual([
      { name: 'Acme', type: 'pharmacy', currency: 'KZT', timezone: 'Asia/Almaty', address: null },
    ]);
    expect(await rows('SELECT id, modules FROM business_settings')).toEqual([{ id: business.id, modules: '["pos","crm"]' }]);
    expect(await rows('SELECT name, address, is_active AS active FROM warehouses')).toEqual([{ name: 'Main', address: null, active: 1 }]);
    expect((await rows('SELECT model_id AS m FROM custom_attribute_groups')).length).toBeGreaterThan(0);
  });

  it('leaves nothing written when a step fails', async () => {
    const catalogue = await import('@/catalogue');
    vi.spyOn(catalogue, 'applyAttributePresets').mockRejectedValueOnce(new Error('disk full'));
    await expect(writeIntroSetup({ businessName: 'Acme', businessType: 'retail', modules: ['pos'], warehouse: { name: 'Main', address: '' } })).rejects.toThrow();
    for (const table of ['businesses', 'business_settings', 'warehouses', 'custom_attribute_groups']) {
      expect(await rows(`SELECT * FROM ${table}`)).toEqual([]);
    }
  });
});

describe('IntroPage', { timeout: 30_000 }, () => {
  function open() {
    const router = createMemoryRouter(
      [
        { path: '/intro', element: <IntroPage /> },
        { path: '/login', element: <p data-testid="login">login</p> },
        { path: '/', element: <p data-testid="home">home</p> },
      ],
      { initialEntries: ['/intro'] },
    );
    render(<RouterProvider router={router} />);
    return router;
  }
  const click = (testId: string) => fireEvent.click(screen.getByTestId(testId));
  const selectedModules = () => screen.getAllByRole('checkbox').filter((b) => b.getAttribute('aria-checked') === 'true').map((b) => b.dataset.testid);

  it('online leads to sign-in and writes nothing', async () => {
    const router = open();
    click('intro-mode-online');
    await screen.findByTestId('login');
    expect(router.state.location.pathname).toBe('/login');
    expect(await rows('SELECT * FROM businesses')).toEqual([]);
  });

  it('a type picked replaces the modules; the default warehouse name follows the language', async () => {
    useUiStore.setState({ locale: 'ru' });
    open();
    click('intro-mode-offline');
    fireEvent.change(document.getElementById('intro-business-name')!, { target: { value: 'Acme' } });
    click('btype-pharmacy');
    fireEvent.click(screen.getByRole('button', { name: 'Далее' }));
    click('intro-module-crm');
    expect(selectedModules()).toEqual(['intro-module-crm', 'intro-module-pos', 'intro-module-expiry_tracking']);
    fireEvent.click(screen.getByRole('button', { name: 'Назад' }));
    click('btype-retail');
    fireEvent.click(screen.getByRole('button', { name: 'Далее' }));
    expect(selectedModules()).toEqual(['intro-module-pos']);
    fireEvent.click(screen.getByRole('button', { name: 'Далее' }));
    expect((document.getElementById('intro-warehouse-name') as HTMLInputElement).value).toBe('Основной склад');
    act(() => useUiStore.setState({ locale: 'en' }));
    expect((document.getElementById('intro-warehouse-name') as HTMLInputElement).value).toBe('Main warehouse');
  });

  it('a failed finish shows an error toast and keeps the wizard where it was', async () => {
    const setup = await import('../repositories/finishIntroSetup');
    vi.spyOn(setup, 'writeIntroSetup').mockRejectedValueOnce(new Error('disk full'));
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    open();
    click('intro-mode-offline');
    fireEvent.change(document.getElementById('intro-business-name')!, { target: { value: 'Acme' } });
    fireEvent.click(screen.getByRole('button', { name: 'Next' }));
    fireEvent.click(screen.getByRole('button', { name: 'Next' }));
    fireEvent.change(document.getElementById('intro-warehouse-name')!, { target: { value: 'Back room' } });
    fireEvent.click(screen.getByRole('button', { name: 'Done' }));
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.type)).toEqual(['error']));
    expect((document.getElementById('intro-warehouse-name') as HTMLInputElement).value).toBe('Back room');
    expect(screen.getByRole('button', { name: 'Done' }).hasAttribute('disabled')).toBe(false);
    expect(useBusinessStore.getState().business).toBeNull();
  });
});
