import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { freshDevice, signInAs, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { useUiStore } from '@/app/stores/useUiStore';
import { useToastStore } from '@/app/ui';
import MyPageEditor from './MyPageEditor';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let server: FakeSyncServer;
let accountNo = 0;
let business = '';
// The signed-in session's header: an earlier test's editor may still reach the shared server.
let bearer = '';
withFakeSyncServer((started) => (server = started));

async function signedInBusiness(modules: string[]): Promise<void> {
  const email = `editor${++accountNo}@example.test`;
  business = server.createAccount({ email, password: 'secret123' }).businessId;
  await freshDevice({ id: business, name: 'Acme' });
  bearer = `Bearer ${signInAs(server, email).accessToken}`;
  useModulesStore.setState({ enabledByBusiness: { [business]: modules as never[] } });
}

function open() {
  const client = new QueryClient({ defaultOptions: { queries: { retryDelay: 10 } } });
  render(
    <QueryClientProvider client={client}>
      <MyPageEditor />
    </QueryClientProvider>,
  );
}

const slugField = () => document.getElementById('my-page-slug') as HTMLInputElement;
const saveButton = () => screen.getByRole('button', { name: 'Save' }) as HTMLButtonElement;
const toasts = (type: string) => useToastStore.getState().toasts.filter((t) => t.type === type).map((t) => t.message);
const puts = () => server.requestsTo('/businesses/me/page', 'PUT');

beforeEach(() => {
  useUiStore.setState({ locale: 'en' });
  useToastStore.setState({ toasts: [] });
});
afterEach(cleanup);

describe('public page editor', { timeout: 30_000 }, () => {
  it('shows and saves server rich text only after sanitising it', async () => {
    await signedInBusiness(['business_page']);
    server.setBusinessPage(business, { slug: 'acme', published: false, about: '<p>Fresh <strong>bread</strong><img src=x onerror="alert(1)"></p><script>alert(2)</script>' });
    open();
    const editor = await waitFor(() => {
      const found = document.querySelector('.ProseMirror');
      expect(found?.textContent).toBe('Fresh bread');
      return found!;
    });
    expect(editor.innerHTML).not.toMatch(/script|onerror|<img/);
    expect(saveButton().disabled).toBe(true);

    fireEvent.change(document.getElementById('my-page-display-name')!, { target: { value: 'Acme bakery' } });
    expect(screen.getByText('You have unsaved changes')).toBeTruthy();
    fireEvent.click(saveButton());
    await waitFor(() => expect(toasts('success')).toEqual(['Saved']));
    expect(puts()[0].body).toMatchObject({ slug: 'acme', displayName: 'Acme bakery', about: '<p>Fresh <strong>bread</strong></p>', publicModules: ['business_page'] });
    expect(screen.queryByText('You have unsaved changes')).toBeNull();
  });

  it('lower-cases the typed address and asks once, 400 ms after the last change', async () => {
    await signedInBusiness(['business_page']);
    open();
    await waitFor(() => expect(slugField().value).toBe('test-business'));
    for (const typed of ['T', 'Ta', 'Tak', 'Take', 'Taken', 'Taken-', 'Taken-S', 'Taken-Shop']) fireEvent.change(slugField(), { target: { value: typed } });
    expect(slugField().value).toBe('taken-shop');
    expect(screen.getByTestId('my-page-slug-check').textContent).toBe('Checking…');
    // The check waits 400 ms after the last change, then asks the server.
    await waitFor(() => expect(screen.getByTestId('my-page-slug-check').textContent).toBe('Already taken'), { timeout: 5000 });
    const checks = server.requestsTo('/businesses/me/page/slug-availability').filter((r) => r.authorization === bearer);
    expect(checks.map((r) => r.query.slug)).toEqual(['taken-shop']);
    expect(saveButton().disabled).toBe(true);
    expect(screen.getByTestId('my-page-save-bar').textContent).toContain('Already taken');
  });

  it('an empty address disables saving and shows the hint in the bottom bar', async () => {
    await signedInBusiness(['business_page']);
    open();
    await waitFor(() => expect(slugField().value).toBe('test-business'));
    fireEvent.change(slugField(), { target: { value: '' } });
    expect(saveButton().disabled).toBe(true);
    expect(screen.getByTestId('my-page-save-bar').textContent).toContain('Latin letters, digits and hyphens, 3-40 characters');
  });

  it('publishing with neither module enabled shows the hint and sends nothing', async () => {
    await signedInBusiness([]);
    open();
    await waitFor(() => expect(slugField().value).toBe('test-business'));
    fireEvent.click(screen.getByRole('switch', { name: 'Published' }));
    expect(toasts('error')).toEqual(['The page is not published and clients cannot see it']);
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(puts()).toEqual([]);
  });

  it('the publish switch saves at once; a failed save keeps the switched value and the unsaved mark', async () => {
    await signedInBusiness(['online_shop']);
    server.fault({ method: 'PUT', path: '/businesses/me/page', status: 500, body: { message: 'Storage is down' }, times: 1 });
    open();
    await waitFor(() => expect(slugField().value).toBe('test-business'));
    fireEvent.click(screen.getByRole('switch', { name: 'Published' }));
    await waitFor(() => expect(toasts('error')).toEqual(['Could not save: Storage is down']));
    expect(puts()[0].body).toMatchObject({ published: true, publicModules: ['online_shop'] });
    expect(screen.getByRole('switch', { name: 'Published' }).getAttribute('aria-checked')).toBe('true');
    expect(screen.getByText('You have unsaved changes')).toBeTruthy();
  });

  it('refuses a 400 KB logo and takes the same file as cover', async () => {
    await signedInBusiness(['business_page']);
    open();
    await waitFor(() => expect(slugField().value).toBe('test-business'));
    const file = new File([new Uint8Array(400 * 1024)], 'big.png', { type: 'image/png' });
    fireEvent.change(screen.getByTestId('image-input-Logo'), { target: { files: [file] } });
    await waitFor(() => expect(toasts('error')).toEqual(['File is too large']));
    fireEvent.change(screen.getByTestId('image-input-Cover'), { target: { files: [file] } });
    await waitFor(() => expect(screen.getByRole('button', { name: 'Cover: —' })).toBeTruthy());
    // The logo's toast may have timed out on a slow machine; the cover added no error of its own.
    expect(toasts('error').filter((text) => text !== 'File is too large')).toEqual([]);
  });

  it('with both modules shows the page and shop tabs, the shop with its orders', async () => {
    await signedInBusiness(['business_page', 'online_shop']);
    server.placeShopOrder(business, { id: 'o1', orderNumber: 'SH-1', recipientName: 'Dana', recipientPhone: '+7 700 000', createdAt: '2025-03-01T10:00:00.000Z', status: 'pending', codAmount: 1500 });
    open();
    await waitFor(() => expect(screen.getByRole('tab', { name: 'Page', selected: true })).toBeTruthy());
    expect(screen.getByRole('radio', { name: 'Shop' })).toBeTruthy();
    fireEvent.click(screen.getByRole('tab', { name: 'Shop' }));
    await waitFor(() => expect(screen.getByTestId('shop-orders').textContent).toContain('SH-1 · Dana'));
    expect(screen.getByTestId('shop-orders').textContent).toContain('+7 700 000');
  });

  it('a failed load shows only the load error', async () => {
    await signedInBusiness(['business_page']);
    server.fault({ method: 'GET', path: '/businesses/me/page', status: 503, body: { message: 'down' } });
    open();
    await waitFor(() => expect(screen.getByTestId('my-page-load-error').textContent).toContain('this page works online only'));
    expect(screen.queryByTestId('my-page-editor')).toBeNull();
    expect(server.requestsTo('/businesses/me/page', 'GET')).toHaveLength(2);
  });
});
