import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeSyncServer } from '../../../../tests/fake-sync-server/server';
import { freshDevice, signInAs, withFakeSyncServer } from '../../../../tests/fake-sync-server/clientSession';
import { getDb, roundTripsOf } from '../../../../tests/unit/testDb';
import { useSyncStore } from '../syncStore';
import { bulkUploadLocalData, moveLocalBusiness } from './bulkUpload';
import type { SyncProgress } from '../types';
import { outboxOperations } from '../../../../tests/unit/signedInOutbox';

vi.mock('@/db/handle', () => import('../../../../tests/unit/testDb'));

let server: FakeSyncServer;
let accountNo = 0;
let accountBusiness: string;
const LOCAL_BUSINESS = 'local-business';
const T = '2026-01-01T00:00:00.000Z';

withFakeSyncServer((started) => (server = started));

beforeEach(async () => {
  const email = `bulk${++accountNo}@example.test`;
  accountBusiness = server.createAccount({ email, password: 'secret123' }).businessId;
  // The account already holds a row made on another device.
  server.pushFromDevice(accountBusiness, 'device-B', [
    { opId: `b-${accountNo}`, entity: 'warehouses', entityId: 'server-w', operation: 'upsert', payload: { id: 'server-w', businessId: accountBusiness, name: 'Server store', createdAt: T, updatedAt: T }, clientTs: T },
  ]);
  await freshDevice({ id: LOCAL_BUSINESS });
  const db = await getDb();
  await db.execute("INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w1', ?, 'Main', ?, ?)", [LOCAL_BUSINESS, T, T]);
  for (let i = 0; i < 318; i++) {
    await db.execute('INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', [`p${i}`, LOCAL_BUSINESS, `Product ${i}`, T, T]);
  }
  await db.execute("INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES ('p0', 'w1', 7, ?)", [T]);
  signInAs(server, email);
  server.requests.length = 0;
});

const pushSizes = () => server.requestsTo('/sync/push', 'POST').map((r) => (r.body as { operations: unknown[] }).operations.length);

it('uploads 320 rows in slices of 150, 150 and 20 with progress, then holds the account\'s rows', async () => {
  const progress: SyncProgress[] = [];
  await bulkUploadLocalData(accountBusiness, LOCAL_BUSINESS, (p) => progress.push(p));
  expect(pushSizes()).toEqual([150, 150, 20]);
  expect(progress).toEqual([
    { phase: 'migrating', total: 0, current: 0 },
    { phase: 'reading', total: 0, current: 0 },
    { phase: 'uploading', total: 320, current: 0 },
    { phase: 'uploading', total: 320, current: 150 },
    { phase: 'uploading', total: 320, current: 300 },
    { phase: 'uploading', total: 320, current: 320 },
    { phase: 'pulling', total: 320, current: 320 },
    { phase: 'done', total: 320, current: 320 },
  ]);
  const db = await getDb();
  expect(await db.select('SELECT id, name FROM warehouses ORDER BY id')).toEqual([
    { id: 'server-w', name: 'Server store' },
    { id: 'w1', name: 'Main' },
  ]);
  expect(await db.select('SELECT COUNT(*) AS n FROM products WHERE business_id = ?', [accountBusiness])).toEqual([{ n: 318 }]);
  expect(await db.select('SELECT id FROM businesses')).toEqual([{ id: accountBusiness }]);
  const uploaded = server.requestsTo('/sync/push', 'POST').flatMap((r) => (r.body as { operations: { entity: string; entityId: string; payload: Record<string, unknown> }[] }).operations);
  expect(uploaded.find((op) => op.entity === 'stock_levels')).toMatchObject({ entityId: 'p0:w1', payload: { productId: 'p0', warehouseId: 'w1', qty: 7, _compositeId: 'p0:w1' } });
  expect(useSyncStore.getState().lastSyncVersion).toBe(String(321));
});

it('keeps a failed slice in the outbox and still sends the next one', async () => {
  const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  // The first slice goes through (after a short delay), the second fails, the third goes through.
  server.fault({ method: 'POST', path: '/sync/push', delayMs: 1, times: 1 });
  server.fault({ method: 'POST', path: '/sync/push', status: 500, times: 1 });
  await bulkUploadLocalData(accountBusiness, LOCAL_BUSINESS);
  expect(pushSizes()).toEqual([150, 150, 20]);
  expect(server.requestsTo('/sync/push').map((r) => r.status)).toEqual([200, 500, 200]);
  const outbox = (await outboxOperations());
  expect(outbox).toHaveLength(150);
  expect(useSyncStore.getState().pendingCount).toBe(150);
  expect(warn).toHaveBeenCalledWith('[BulkSync] Batch push failed:', expect.anything());
  warn.mockRestore();
});

describe('moving the local business', () => {
  const businessOf = async (table: string) =>
    (await (await getDb()).select<{ business_id: string }>(`SELECT DISTINCT business_id FROM ${table}`)).map((row) => row.business_id);

  it('moves every table in one batch', async () => {
    const db = await getDb();
    // BEGIN, the batch, COMMIT, the release.
    expect(await roundTripsOf(() => moveLocalBusiness(db, LOCAL_BUSINESS, accountBusiness))).toBe(4);
    expect(await businessOf('products')).toEqual([accountBusiness]);
    expect(await businessOf('warehouses')).toEqual([accountBusiness]);
    expect(await db.select('SELECT id FROM businesses')).toEqual([{ id: accountBusiness }]);
  });

  it('reports a table that cannot be moved and moves the others', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const db = await getDb();
    await db.execute("CREATE TRIGGER keep_products BEFORE UPDATE ON products BEGIN SELECT RAISE(ABORT, 'products are locked'); END");
    await moveLocalBusiness(db, LOCAL_BUSINESS, accountBusiness);
    expect(await businessOf('products')).toEqual([LOCAL_BUSINESS]);
    expect(await businessOf('warehouses')).toEqual([accountBusiness]);
    expect(warn).toHaveBeenCalledWith('[BulkSync] Moving products failed:', expect.objectContaining({ message: 'products are locked' }));
    warn.mockRestore();
  });

  it('moves nothing when the business row cannot be copied', async () => {
    const db = await getDb();
    await db.execute("CREATE TRIGGER keep_businesses BEFORE INSERT ON businesses BEGIN SELECT RAISE(ABORT, 'no new business'); END");
    await expect(moveLocalBusiness(db, LOCAL_BUSINESS, accountBusiness)).rejects.toThrow('no new business');
    expect(await businessOf('products')).toEqual([LOCAL_BUSINESS]);
    expect(await businessOf('warehouses')).toEqual([LOCAL_BUSINESS]);
  });
});
