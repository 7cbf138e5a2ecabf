import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { getDb, resetTestDb, roundTripsOf } from '../../../tests/unit/testDb';
import { deleteSnapshotDatabase } from '../../../tests/unit/snapshotDatabase';
import { runMigrations } from '../migrations/runner';
import type { DbHandle } from '../types';
import { BACKUP_TABLES, type BackupFile } from './backupFile';
import { exportBackup, ROWS_PER_PIECE } from './exportBackup';
import { importBackupFile, restoreBackup, restoreBackupSnapshot } from './restoreBackup';
import { createBackupSnapshot, listBackupSnapshots, readBackupSnapshot } from './snapshots';
import { SNAPSHOTS_STORE, withBackupStore } from './snapshotStore';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const T = '2024-05-01T10:00:00.000Z';
let db: DbHandle;

async function seed(): Promise<void> {
  const statements: [string, (string | number)[]][] = [
    ['INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['b1', 'Shop', 'retail', T, T]],
    ['INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['w1', 'b1', 'Main', T, T]],
    ['INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)', ['p1', 'b1', 'Tea', T, T]],
    ['INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, ?, ?, ?)', ['p1', 'w1', 4.5, T]],
    ['INSERT INTO finance_transactions (id, business_id, type, amount, date, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)', ['f1', 'b1', 'income', 10, '2024-05-01', T, T]],
  ];
  for (const [sql, values] of statements) await db.execute(sql, values);
}

const contents = async () => (await exportBackup()).tables;

beforeEach(async () => {
  resetTestDb();
  db = await getDb();
  await runMigrations();
  await deleteSnapshotDatabase();
  useBusinessStore.setState({ business: null, config: null });
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe('exportBackup', () => {
  it('exports the 36 tables in order, with the seven units of a fresh database', async () => {
    const backup = await exportBackup();
    expect(backup.version).toBe(1);
    expect(Object.keys(backup.tables)).toEqual([...BACKUP_TABLES]);
    expect(backup.tables.units).toHaveLength(7);
    expect(Object.entries(backup.tables).filter(([, rows]) => rows.length > 0).map(([name]) => name)).toEqual(['units']);
  });

  it('keeps the rows as stored, columns in table order', async () => {
    await seed();
    const { tables } = await exportBackup();
    expect(Object.keys(tables.stock_levels![0])).toEqual(['product_id', 'warehouse_id', 'qty', 'updated_at']);
    expect(tables.products![0]).toMatchObject({ id: 'p1', tags: '[]', custom_fields: '{}', video_url: null });
  });

  it('exports a table this database lacks as empty', async () => {
    await db.execute('DROP TABLE billiard_reservations');
    expect((await exportBackup()).tables.billiard_reservations).toEqual([]);
  });

  it('fails when a table cannot be read for another reason', async () => {
    const readSnapshot = db.readSnapshot.bind(db);
    vi.spyOn(db, 'readSnapshot').mockImplementation((fn) =>
      readSnapshot((reader) =>
        fn({ select: (sql, values) => (sql.includes('FROM products') ? Promise.reject(new Error('disk I/O error')) : reader.select(sql, values)) }),
      ),
    );
    await expect(exportBackup()).rejects.toThrow('Could not read products: disk I/O error');
  });

  // Three pieces of products; between the first two, writes to rows of every piece and a new row.
  it('reads its pieces from one state of the data, whole, and the writes issued meanwhile are kept after it', async () => {
    await seed();
    const count = 2 * ROWS_PER_PIECE + 1;
    await db.execute(
      `WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
       INSERT INTO products (id, business_id, name, created_at, updated_at) SELECT 'q' || i, 'b1', 'Item ' || i, ?, ? FROM n`,
      [count - 1, T, T],
    );
    let writes: Promise<unknown> | undefined;
    const backup = await exportBackup({
      betweenPieces: async () => {
        writes ??= Promise.all([
          db.execute("UPDATE products SET name = 'Renamed' WHERE id IN ('p1', 'q4000')"),
          db.execute("DELETE FROM products WHERE id = 'q3000'"),
          db.execute("INSERT INTO products (id, business_id, name, created_at, updated_at) VALUES ('late', 'b1', 'Late', ?, ?)", [T, T]),
        ]);
      },
    });
    await writes;
    const exported = backup.tables.products!;
    expect(exported).toHaveLength(count);
    expect(new Set(exported.map((row) => row.id)).size).toBe(count);
    expect(exported.filter((row) => row.name === 'Renamed' || row.id === 'late')).toEqual([]);
    expect(exported.map((row) => row.id)).toContain('q3000');
    const now = await db.select<{ id: string; name: string }>("SELECT id, name FROM products WHERE id IN ('p1', 'q3000', 'q4000', 'late') ORDER BY id");
    expect(now).toEqual([{ id: 'late', name: 'Late' }, { id: 'p1', name: 'Renamed' }, { id: 'q4000', name: 'Renamed' }]);
  });
});

describe('restoreBackup', () => {
  it('brings back exactly what was exported and takes a snapshot of the replaced data first', async () => {
    await seed();
    const backup = await exportBackup();
    await db.execute("UPDATE products SET name = 'Coffee'");
    await db.execute("INSERT INTO categories (id, business_id, name, created_at, updated_at) VALUES ('c1', 'b1', 'New', ?, ?)", [T, T]);
    await restoreBackup(backup);
    expect(await contents()).toEqual(backup.tables);
    const [snapshot] = await listBackupSnapshots();
    expect((await readBackupSnapshot(snapshot.id))!.backup.tables.categories).toHaveLength(1);
    expect(await db.select('PRAGMA foreign_keys')).toEqual([{ foreign_keys: 1 }]);
  });

  const fileWith = (tables: Record<string, unknown>, version: unknown = 1) => ({ version, exportedAt: T, tables });
  const product = { id: 'p9', business_id: 'b1', name: 'Milk', created_at: T, updated_at: T };

  it.each([
    ['an unsupported version', fileWith({}, 2), 'Unsupported backup version'],
    ['a file that is not an object', [1], 'Unsupported backup version'],
    ['a missing tables object', { version: 1, exportedAt: T }, 'holds no "tables" object'],
    ['tables given as a list', { version: 1, tables: [] }, 'holds no "tables" object'],
    ['an unknown table', fileWith({ sqlite_master: [] }), 'unknown table "sqlite_master"'],
    ['a table outside backups', fileWith({ tax_settings: [] }), 'unknown table "tax_settings"'],
    ['rows that are not a list', fileWith({ products: { 0: product } }), '"products" is not a list of rows'],
    ['a row that is not an object', fileWith({ products: [product, 'p10'] }), 'row 2 of "products" is not an object'],
    ['an empty row', fileWith({ products: [{}] }), 'row 1 of "products" has no columns'],
    [
      'an SQL-looking column key',
      fileWith({ products: [{ ...product, 'name") VALUES (1); DROP TABLE products; --': 'x' }] }),
      'has no column',
    ],
    ['a column this database lacks', fileWith({ products: [product, { ...product, id: 'p10', colour: 'red' }] }), '"products" has no column "colour"'],
    ['a nested value', fileWith({ products: [{ ...product, tags: ['a'] }] }), 'unsupported kind in "tags"'],
    ['a row violating a check', fileWith({ finance_transactions: [{ id: 'f2', business_id: 'b1', type: 'income', amount: 0, date: 'd', created_at: T, updated_at: T }] }), 'CHECK constraint failed'],
    ['a row lacking a required column', fileWith({ products: [product, { id: 'p10', business_id: 'b1', created_at: T, updated_at: T }] }), 'NOT NULL constraint failed: products.name'],
    ['a file without a single row', fileWith({}), 'it holds no rows'],
    ['a file of empty tables', fileWith({ businesses: [], products: [] }), 'it holds no rows'],
    [
      'a row pointing at a missing product',
      fileWith({ businesses: [{ id: 'b1', name: 'Shop', type: 'retail', created_at: T, updated_at: T }], products: [{ ...product, category_id: 'gone' }] }),
      'a row of "products" (category_id "gone") points at a missing row of "categories"',
    ],
    [
      'stock of a missing product and warehouse',
      fileWith({ stock_levels: [{ product_id: 'gone', warehouse_id: 'gone', qty: 1, updated_at: T }] }),
      /a row of "stock_levels" \((product|warehouse)_id "gone"\) points at a missing row/,
    ],
  ])('refuses %s and leaves every existing row in place', async (_case, file, message) => {
    await seed();
    const before = await contents();
    await expect(restoreBackup(file)).rejects.toThrow(message);
    expect(await contents()).toEqual(before);
    expect(await db.select('PRAGMA foreign_keys')).toEqual([{ foreign_keys: 1 }]);
  });

  it('inserts each row with its own keys: missing columns take defaults, keys of later rows are kept', async () => {
    await seed();
    await restoreBackup(
      fileWith({
        businesses: [{ id: 'b1', name: 'Shop', type: 'retail', created_at: T, updated_at: T }],
        products: [product, { ...product, id: 'p10', video_url: 'https://v/1', package_size: 6 }],
      }),
    );
    expect(await db.select('SELECT id, video_url, images, package_size, is_active FROM products ORDER BY id')).toEqual([
      { id: 'p10', video_url: 'https://v/1', images: '[]', package_size: 6, is_active: 1 },
      { id: 'p9', video_url: null, images: '[]', package_size: null, is_active: 1 },
    ]);
  });

  it('empties the tables the file leaves out but keeps the units', async () => {
    await seed();
    await restoreBackup(fileWith({ businesses: [{ id: 'b1', name: 'Shop', type: 'retail', created_at: T, updated_at: T }], units: [] }));
    const tables = await contents();
    expect(tables.products).toEqual([]);
    expect(tables.stock_levels).toEqual([]);
    expect(tables.units).toHaveLength(7);
  });

  it('restores rows whose parents come later, as foreign keys are off meanwhile', async () => {
    const shop = { id: 'b1', name: 'Shop', type: 'retail', created_at: T, updated_at: T };
    await restoreBackup(fileWith({ businesses: [shop], products: [{ ...product, id: 'v1', parent_id: 'p9' }, product] }));
    expect(await db.select('SELECT id, parent_id FROM products ORDER BY id')).toEqual([
      { id: 'p9', parent_id: null },
      { id: 'v1', parent_id: 'p9' },
    ]);
  });

  it('restores its own export on a database that lacks a table', async () => {
    await seed();
    await db.execute('DROP TABLE billiard_reservations');
    const exported = await exportBackup();
    await db.execute('DELETE FROM stock_levels');
    await restoreBackup(exported);
    expect(await contents()).toEqual(exported.tables);
  });

  it('makes the first business of the file the current one', async () => {
    const business = (id: string, name: string) => ({ id, name, type: 'cafe', currency: 'USD', timezone: 'UTC', address: null, created_at: T, updated_at: T });
    await restoreBackup(fileWith({ businesses: [business('b7', 'First'), business('b8', 'Second')] }));
    expect(useBusinessStore.getState().business).toEqual({
      id: 'b7', name: 'First', type: 'cafe', currency: 'USD', timezone: 'UTC', address: null, createdAt: T, updatedAt: T,
    });
  });

  it('keeps the row of the stored business when the file holds no business', async () => {
    await seed();
    const stored = { id: 'b1', name: 'Shop', type: 'retail', currency: 'KZT', timezone: 'Asia/Almaty', address: null, createdAt: T, updatedAt: T };
    useBusinessStore.getState().setBusiness(stored);
    await restoreBackup(fileWith({ businesses: [], units: (await contents()).units!.slice(0, 1) }));
    expect(useBusinessStore.getState().business).toEqual(stored);
    expect(await db.select('SELECT id, name FROM businesses')).toEqual([{ id: 'b1', name: 'Shop' }]);
  });

  it('imports a chosen file, and changes nothing when it is not JSON', async () => {
    await seed();
    const backup = await exportBackup();
    await expect(importBackupFile({ text: async () => '{"version": 1, "tables": {' })).rejects.toThrow(SyntaxError);
    expect(await contents()).toEqual(backup.tables);
    await db.execute('DELETE FROM finance_transactions');
    await importBackupFile({ text: async () => JSON.stringify(backup) });
    expect(await contents()).toEqual(backup.tables);
  });

  it('keeps every older snapshot when a restore fails, and prunes to the retention once one succeeds', async () => {
    await seed();
    for (let count = 0; count < 3; count += 1) await createBackupSnapshot();
    const older = (await listBackupSnapshots()).map((snapshot) => snapshot.id);
    const failing = fileWith({ finance_transactions: [{ id: 'f2', business_id: 'b1', type: 'income', amount: 0, date: 'd', created_at: T, updated_at: T }] });
    await expect(restoreBackup(failing)).rejects.toThrow('CHECK constraint failed');
    const kept = (await listBackupSnapshots()).map((snapshot) => snapshot.id);
    expect(kept).toHaveLength(4);
    expect(kept).toEqual(expect.arrayContaining(older));
    await restoreBackupSnapshot(older[2]);
    expect(await listBackupSnapshots()).toHaveLength(3);
    expect((await contents()).products).toHaveLength(1);
  });

  it('refuses an unknown snapshot', async () => {
    await expect(restoreBackupSnapshot('nope')).rejects.toThrow('Backup not found');
  });

  it('restores a snapshot', async () => {
    await seed();
    await restoreBackup(fileWith({ businesses: [], units: (await contents()).units!.slice(0, 1) }));
    const [snapshot] = await listBackupSnapshots();
    await restoreBackupSnapshot(snapshot.id);
    expect((await contents()).products).toHaveLength(1);
  });

  // Stored packed in pieces of rows (here three of products), or as the file itself by an earlier version.
  it.each([
    ['packed in pieces', async () => (await createBackupSnapshot()).id],
    [
      'stored as the file itself',
      async () => {
        const snapshot = { id: 'older', createdAt: T, backup: await exportBackup() };
        await withBackupStore(SNAPSHOTS_STORE, 'readwrite', (store) => store.put(snapshot));
        return snapshot.id;
      },
    ],
  ])('restores a snapshot %s whole', async (_case, store) => {
    await seed();
    await db.execute(
      `WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
       INSERT INTO products (id, business_id, name, created_at, updated_at) SELECT 'q' || i, 'b1', 'Item ' || i, ?, ? FROM n`,
      [2 * ROWS_PER_PIECE, T, T],
    );
    const before = await contents();
    const id = await store();
    await db.execute("DELETE FROM products WHERE id LIKE 'q%'");
    await db.execute("UPDATE products SET name = 'Changed'");
    await restoreBackupSnapshot(id);
    expect(await contents()).toEqual(before);
  });
});

describe('a large restore', () => {
  const shop = { id: 'b1', name: 'Shop', type: 'retail', created_at: T, updated_at: T };
  const products = (count: number, keysVary: boolean) =>
    Array.from({ length: count }, (_, index) => ({
      id: `p${index}`,
      business_id: 'b1',
      name: `P${index}`,
      created_at: T,
      updated_at: T,
      // Rows of other keys than their neighbour's cannot share a statement.
      ...(keysVary && index % 2 === 1 ? { sku: `S${index}` } : {}),
    }));
  const fileOf = (rows: ReturnType<typeof products>): BackupFile => ({ version: 1, exportedAt: T, tables: { businesses: [shop], products: rows } });

  it.each([
    ['rows of the same keys', false, 0],
    ['rows whose keys differ from one row to the next', true, 8],
  ])('restores 4,000 %s in about as many round trips as 40', async (_case, keysVary, batchesMore) => {
    const small = await roundTripsOf(() => restoreBackup(fileOf(products(40, keysVary))));
    const large = await roundTripsOf(() => restoreBackup(fileOf(products(4000, keysVary))));
    expect(large).toBeLessThanOrEqual(small + batchesMore);
    expect(await db.select("SELECT COUNT(*) AS n, SUM(sku != '') AS skus FROM products")).toEqual([{ n: 4000, skus: keysVary ? 2000 : 0 }]);
  });
});
