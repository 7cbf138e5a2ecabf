import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useUiStore } from '@/app/stores/useUiStore';
import { createBackupSnapshot, exportBackup, listBackupSnapshots, readBackupSnapshot, saveAutoBackupSettings } from '@/db/backup';
import { runMigrations } from '@/db/migrations/runner';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { deleteSnapshotDatabase } from '../../../tests/unit/snapshotDatabase';
import { importBackup, restoreSnapshot } from './dataMaintenance';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const T = '2024-05-01T10:00:00.000Z';
const BUSINESS = { id: 'b1', name: 'Shop', type: 'retail', currency: 'KZT', timezone: 'Asia/Almaty', address: null, createdAt: T, updatedAt: T };

const fileOf = (content: unknown) => ({ text: async () => (typeof content === 'string' ? content : JSON.stringify(content)) });
const everyTable = async () => (await exportBackup()).tables;

async function seed(): Promise<void> {
  const db = await getDb();
  for (const [sql, values] of [
    ['INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['b1', 'Shop', 'retail', T, T]],
    ['INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['w1', 'b1', 'Main', T, T]],
    ['INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['p1', 'b1', 'Tea', T, T]],
    ["INSERT INTO business_settings (id, business_id, modules, updated_at) VALUES ('b1', 'b1', '[\"pos\"]', ?)", [T]],
  ] as const) await db.execute(sql, [...values]);
}

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  await deleteSnapshotDatabase();
  useBusinessStore.getState().setBusiness(BUSINESS);
  useUiStore.setState({ locale: 'en' });
  useAuthStore.getState().clearAuth();
  useModulesStore.setState({ enabledByBusiness: { b1: ['pos'] } });
  await seed();
});
afterEach(() => vi.restoreAllMocks());

const row = { id: 'p2', business_id: 'b1', name: 'Milk', created_at: T, updated_at: T };
const version1 = (tables: Record<string, unknown[]>) => ({ version: 1, exportedAt: T, tables });

describe('import of a backup file', () => {
  it.each([
    ['a file that is not JSON', '{"version": 1, "tables": ', /JSON/],
    ['another version', { version: 2, tables: { products: [row] } }, 'Unsupported backup version'],
    ['an unknown column', version1({ products: [{ ...row, colour: 'red' }] }), '"products" has no column "colour"'],
    ['no rows', version1({ products: [] }), 'it holds no rows'],
    [
      'a line pointing at a missing document',
      version1({ products: [row], stock_operation_items: [{ id: 'i1', operation_id: 'gone', product_id: 'p2', qty: 1 }] }),
      /"stock_operation_items" \(operation_id "gone"\) points at a missing row of "stock_operations"/,
    ],
  ])('refuses %s and leaves every table exactly as before', async (_case, content, message) => {
    const before = await everyTable();
    await expect(importBackup(fileOf(content))).rejects.toThrow(message);
    expect(await everyTable()).toEqual(before);
  });

  it('replaces the data, takes the modules from the restored settings and prunes the restore points to the retention', async () => {
    await saveAutoBackupSettings({ retention: 3 });
    for (let i = 0; i < 3; i++) await createBackupSnapshot();
    const file = version1({
      businesses: [{ id: 'b1', name: 'Shop', type: 'retail', created_at: T, updated_at: T }],
      products: [row],
      business_settings: [{ id: 'b1', business_id: 'b1', modules: '["crm","finance"]', updated_at: T }],
    });
    await importBackup(fileOf(file));
    const tables = await everyTable();
    expect(tables.products!.map((p) => p.name)).toEqual(['Milk']);
    expect(tables.warehouses).toEqual([]);
    expect(useModulesStore.getState().enabledByBusiness.b1).toEqual(['crm', 'finance']);
    // The safety snapshot of the replaced data is one of the three kept.
    const points = await listBackupSnapshots();
    expect(points).toHaveLength(3);
    expect((await readBackupSnapshot(points[0].id))!.backup.tables.products!.map((p) => p.name)).toEqual(['Tea']);
  });

  it.each([
    ['an access token', { accessToken: 'at', refreshToken: null }],
    ['only a kept refresh token', { accessToken: null, refreshToken: 'rt' }],
  ])('is refused with %s, and so is a restore point, changing nothing', async (_case, session) => {
    const [point] = [await createBackupSnapshot()];
    useAuthStore.setState(session);
    const before = await everyTable();
    await expect(importBackup(fileOf(version1({ products: [row] })))).rejects.toThrow(/signed in/);
    await expect(restoreSnapshot(point.id)).rejects.toThrow(/signed in/);
    expect(await everyTable()).toEqual(before);
    expect(await listBackupSnapshots()).toHaveLength(1);
  });
});
