import { QueryClient } from '@tanstack/react-query';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { runMigrations } from '@/db/migrations/runner';
import { insertBusiness, insertProduct } from '../../../tests/unit/fixtureRows';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { catalogueKeys } from './catalogueKeys';
import { OPENING_ROWS, prefetchOpeningProducts } from './openingProducts';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const B = 'biz-1';

beforeEach(async () => {
  resetTestDb();
  localStorage.clear();
  await runMigrations();
  const db = await getDb();
  await insertBusiness(db, B);
  for (let i = 0; i < OPENING_ROWS + 5; i++) await insertProduct(db, B, { id: `p${i}`, name: `Item ${String(i).padStart(2, '0')}`, active: i % 4 !== 0 });
});

const names = (client: QueryClient, isActive: boolean | undefined, descending: boolean) =>
  client.getQueryData<{ name: string }[]>(catalogueKeys.openingProducts(B, isActive, descending))?.map((p) => p.name);

// Waits for the read the prefetch began, whatever its key.
const settled = (client: QueryClient) => new Promise<void>((resolve) => {
  const check = () => (client.isFetching() === 0 ? resolve() : setTimeout(check, 5));
  setTimeout(check, 0);
});

describe('the products list read ahead from its menu entry', () => {
  it.each([
    { stored: {}, isActive: true, descending: false, first: 'Item 01' },
    { stored: { pl_quickFilter_v2: 'all', pl_sortDir: 'desc' }, isActive: undefined, descending: true, first: 'Item 54' },
    { stored: { pl_quickFilter_v2: 'archive' }, isActive: false, descending: false, first: 'Item 00' },
  ])('by the stored order $stored: the opening rows under the key the screen reads', async ({ stored, isActive, descending, first }) => {
    for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, JSON.stringify(value));
    const client = new QueryClient();
    prefetchOpeningProducts(client, B);
    await settled(client);
    const read = names(client, isActive, descending);
    expect(read?.[0]).toBe(first);
    expect(read?.length).toBeLessThanOrEqual(OPENING_ROWS);
  });

  it.each([
    ['the list opens sorted by another column', () => localStorage.setItem('pl_sortBy', JSON.stringify('salePrice'))],
    ['the list opens on a filter the opening rows do not serve', () => localStorage.setItem('pl_quickFilter_v2', JSON.stringify('low_stock'))],
  ])('reads nothing when %s', async (_, store) => {
    store();
    const client = new QueryClient();
    prefetchOpeningProducts(client, B);
    await settled(client);
    expect(client.getQueryCache().getAll()).toHaveLength(0);
  });

  it('reads nothing when the whole list is already held', async () => {
    const client = new QueryClient();
    client.setQueryData(catalogueKeys.productList(B, '', null), []);
    prefetchOpeningProducts(client, B);
    await settled(client);
    expect(names(client, true, false)).toBeUndefined();
  });
});
