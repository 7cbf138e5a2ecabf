import { describe, expect, it } from 'vitest';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { signInAs, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { getApiErrorCode } from '@/account/api/errors';
import { checkSlugAvailability, fetchCustomPageRequest, fetchMyPage, fetchShopOrders, saveMyPage, sendCustomPageRequest } from './myPageApi';
import { EMPTY_PAGE_FORM, pageToForm } from './pageForm';

let server: FakeSyncServer;
let accountNo = 0;
withFakeSyncServer((started) => (server = started));

function newAccount(): string {
  const email = `page${++accountNo}@example.test`;
  const { businessId } = server.createAccount({ email, password: 'secret123' });
  signInAs(server, email);
  return businessId;
}

describe('page record on the server', () => {
  it('a business without a page gets the suggested address; a saved page comes back as the form it was', async () => {
    const business = newAccount();
    const first = await fetchMyPage();
    expect(first).toMatchObject({ page: null, suggestedSlug: 'test-business', modules: [] });
    expect(pageToForm(first.page, first.suggestedSlug).slug).toBe('test-business');

    const form = { ...EMPTY_PAGE_FORM, slug: 'Acme-Shop', published: true, displayName: ' Acme ', instagram: '@acme', about: '<p>Hi</p><script>x()</script>' };
    await saveMyPage(form, ['business_page']);
    const [put] = server.requestsTo('/businesses/me/page', 'PUT');
    expect(put.body).toMatchObject({ slug: 'acme-shop', displayName: 'Acme', instagram: 'acme', about: '<p>Hi</p>', publicModules: ['business_page'] });
    expect(server.businessPage(business)).toEqual(put.body);

    const again = await fetchMyPage();
    expect(pageToForm(again.page)).toEqual({ ...form, slug: 'acme-shop', displayName: 'Acme', instagram: 'acme', about: '<p>Hi</p>' });
  });

  it('a refused address fails the save with the server message', async () => {
    newAccount();
    await expect(saveMyPage({ ...EMPTY_PAGE_FORM, slug: 'taken-shop' }, [])).rejects.toMatchObject({ response: { status: 409, data: { message: 'Slug is taken' } } });
  });

  it.each([
    ['free-name', 'available'],
    ['taken-shop', 'taken'],
    ['admin', 'reserved'],
    ['a!', 'format'],
  ])('the address %j is %s', async (slug, state) => {
    newAccount();
    await expect(checkSlugAvailability(slug)).resolves.toBe(state);
    expect(server.requestsTo('/businesses/me/page/slug-availability').map((r) => r.query.slug)).toEqual([slug]);
  });
});

describe('custom page request', () => {
  it('is sent once; a second one while the first is new is refused with its code', async () => {
    newAccount();
    await expect(fetchCustomPageRequest()).resolves.toBeNull();
    await sendCustomPageRequest({ options: ['online_shop', 'mobile_app'], description: 'A shop with delivery' });
    await expect(fetchCustomPageRequest()).resolves.toMatchObject({ status: 'new' });
    const refused = await sendCustomPageRequest({ options: [], description: 'Another request here' }).catch((error: unknown) => error);
    expect(getApiErrorCode(refused)).toBe('CUSTOM_PAGE_REQUEST_EXISTS');
  });
});

describe('shop orders', () => {
  it('lists the newest 20 orders placed in the shop', async () => {
    const business = newAccount();
    await expect(fetchShopOrders()).resolves.toEqual([]);
    for (let i = 1; i <= 25; i++) {
      server.placeShopOrder(business, { id: `o${i}`, orderNumber: `SH-${i}`, recipientName: 'Dana', recipientPhone: i === 25 ? '+7 700' : null, createdAt: '2025-03-01T10:00:00.000Z', status: 'pending', codAmount: i === 25 ? 1500 : null });
    }
    const orders = await fetchShopOrders();
    expect(orders).toHaveLength(20);
    expect(orders[0]).toEqual({ id: 'o25', orderNumber: 'SH-25', recipientName: 'Dana', recipientPhone: '+7 700', createdAt: '2025-03-01T10:00:00.000Z', status: 'pending', codAmount: 1500 });
    expect(orders[1]).toMatchObject({ recipientPhone: null, codAmount: null });
    expect(server.requestsTo('/cargo/orders').at(-1)?.query).toEqual({ source: 'shop' });
  });
});
