import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb, resetTestDb } from '../../tests/unit/testDb';
import { upsertBusiness, type BusinessRecord } from './business';

vi.mock('@/db/handle', () => import('../../tests/unit/testDb'));

const shop: BusinessRecord = {
  id: 'b1',
  name: 'Shop',
  type: 'retail',
  currency: 'KZT',
  timezone: 'Asia/Almaty',
  address: 'Main street 1',
  createdAt: '2024-01-01T00:00:00.000Z',
  updatedAt: '2024-01-01T00:00:00.000Z',
};

beforeEach(async () => {
  resetTestDb();
  const db = await getDb();
  await db.execute(`CREATE TABLE businesses (id TEXT PRIMARY KEY, name TEXT NOT NULL, type TEXT NOT NULL,
    currency TEXT NOT NULL DEFAULT 'KZT', timezone TEXT NOT NULL DEFAULT 'Asia/Almaty',
    created_at TEXT NOT NULL, updated_at TEXT NOT NULL, address TEXT)`);
});

const stored = async () => (await getDb()).select('SELECT * FROM businesses');

describe('upsertBusiness', () => {
  it('inserts the business with its columns', async () => {
    await upsertBusiness(shop);
    expect(await stored()).toEqual([
      {
        id: 'b1',
        name: 'Shop',
        type: 'retail',
        currency: 'KZT',
        timezone: 'Asia/Almaty',
        created_at: shop.createdAt,
        updated_at: shop.updatedAt,
        address: 'Main street 1',
      },
    ]);
  });

  it('updates a stored business but keeps its first created_at', async () => {
    await upsertBusiness(shop);
    await upsertBusiness({
      ...shop,
      name: 'Shop 2',
      currency: 'USD',
      address: undefined,
      createdAt: '2030-01-01T00:00:00.000Z',
      updatedAt: '2024-02-02T00:00:00.000Z',
    });
    expect(await stored()).toEqual([
      expect.objectContaining({
        name: 'Shop 2',
        currency: 'USD',
        address: null,
        created_at: shop.createdAt,
        updated_at: '2024-02-02T00:00:00.000Z',
      }),
    ]);
  });
});
