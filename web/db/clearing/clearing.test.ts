import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SyncOperation } from '@/account/sync';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useDbReadyStore } from '@/app/stores/useDbReadyStore';
import { getDb, resetTestDb, roundTripsOf } from '../../../tests/unit/testDb';
import { BACKUP_TABLES } from '../backup/backupFile';
import { exportBackup } from '../backup/exportBackup';
import { runMigrations } from '../migrations/runner';
import type { DbHandle } from '../types';
import { CLEAR_DELETE_QUERIES, clearDatabase } from './clearDatabase';
import { WIPE_TABLES, wipeAllTables } from './wipeAllTables';
import { emptyOutboxTable, outboxOperations } from '../../../tests/unit/signedInOutbox';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));
// What each push sends to the server.
const pushed = vi.hoisted(() => vi.fn(async (_deviceId: string, _operations: unknown[]) => ({ data: { serverVersion: '1', results: [] } })));
vi.mock('@/account/sync/syncApi', async (original) => {
  const actual = await original<typeof import('@/account/sync/syncApi')>();
  return { ...actual, syncApi: { ...actual.syncApi, push: pushed } };
});

const T = '2024-05-01T10:00:00.000Z';
let db: DbHandle;

// One row in every business table for business `b`, ids prefixed with it; two products in two warehouses.
function businessRows(b: string): [string, Record<string, string | number>][] {
  const own = { business_id: b, created_at: T, updated_at: T };
  return [
    ['businesses', { id: b, name: b, type: 'retail', created_at: T, updated_at: T }],
    ['business_settings', { id: b, business_id: b, updated_at: T }],
    ['categories', { id: `${b}-cat`, name: 'c', ...own }],
    ['warehouses', { id: `${b}-w1`, name: 'w', ...own }],
    ['warehouses', { id: `${b}-w2`, name: 'w', ...own }],
    ['counterparties', { id: `${b}-cp`, name: 'cp', ...own }],
    ['products', { id: `${b}-p1`, name: 'p', ...own }],
    ['products', { id: `${b}:p2`, name: 'p', ...own }],
    ['stock_levels', { product_id: `${b}-p1`, warehouse_id: `${b}-w1`, qty: 1, updated_at: T }],
    ['stock_levels', { product_id: `${b}-p1`, warehouse_id: `${b}-w2`, qty: 1, updated_at: T }],
    ['stock_levels', { product_id: `${b}:p2`, warehouse_id: `${b}-w1`, qty: 1, updated_at: T }],
    ['stock_levels', { product_id: `${b}:p2`, warehouse_id: `${b}-w2`, qty: 1, updated_at: T }],
    ['stock_operations', { id: `${b}-op`, type: 'in', warehouse_id: `${b}-w1`, ...own }],
    ['stock_operation_items', { id: `${b}-opi`, operation_id: `${b}-op`, product_id: `${b}-p1`, qty: 1 }],
    ['inventory_sessions', { id: `${b}-inv`, warehouse_id: `${b}-w1`, ...own }],
    ['inventory_lines', { id: `${b}-invl`, session_id: `${b}-inv`, product_id: `${b}-p1` }],
    ['pos_sessions', { id: `${b}-ps`, warehouse_id: `${b}-w1`, opened_at: T, ...own }],
    ['pos_receipts', { id: `${b}-pr`, business_id: b, session_id: `${b}-ps`, warehouse_id: `${b}-w1`, receipt_number: '1', created_at: T }],
    ['pos_receipt_items', { id: `${b}-pri`, receipt_id: `${b}-pr`, product_id: `${b}-p1`, product_name: 'p', qty: 1, price: 1, line_total: 1 }],
    ['finance_transactions', { id: `${b}-fin`, type: 'income', amount: 5, date: '2024-05-01', ...own }],
    ['supply_contracts', { id: `${b}-sc`, counterparty_id: `${b}-cp`, name: 's', ...own }],
    ['supply_contract_items', { id: `${b}-sci`, contract_id: `${b}-sc`, product_id: `${b}-p1` }],
    ['supply_schedules', { id: `${b}-ss`, contract_id: `${b}-sc`, planned_date: '2024-05-02', created_at: T, updated_at: T }],
    ['supply_payments', { id: `${b}-sp`, contract_id: `${b}-sc`, amount: 1, paid_at: '2024-05-02', created_at: T }],
    ['client_comments', { id: `${b}-cc`, client_id: `${b}-cp`, body: 'x', business_id: b, created_at: T }],
    ['client_reminders', { id: `${b}-cr`, client_id: `${b}-cp`, body: 'x', due_date: '2024-05-03', ...own }],
    ['client_prices', { id: `${b}-cpr`, client_id: `${b}-cp`, product_id: `${b}:p2`, price: 2, ...own }],
    ['client_payments', { id: `${b}-cpay`, client_id: `${b}-cp`, amount: 3, paid_at: '2024-05-03', business_id: b, created_at: T }],
    ['cargo_vehicles', { id: `${b}-veh`, name: 'v', plate: 'P', ...own }],
    ['cargo_drivers', { id: `${b}-drv`, name: 'd', vehicle_id: `${b}-veh`, ...own }],
    ['cargo_orders', { id: `${b}-ord`, order_number: '1', recipient_name: 'r', recipient_address: 'a', ...own }],
    ['cargo_order_items', { id: `${b}-ordi`, order_id: `${b}-ord`, business_id: b, name: 'i' }],
    ['cargo_status_history', { id: `${b}-hist`, order_id: `${b}-ord`, business_id: b, status: 'pending', created_at: T }],
    ['cargo_maintenance', { id: `${b}-mnt`, vehicle_id: `${b}-veh`, business_id: b, service_date: '2024-05-01', created_at: T }],
    ['billiard_tables', { id: `${b}-bt`, name: 't', ...own }],
    ['billiard_tariffs', { id: `${b}-btf`, name: 't', ...own }],
    ['billiard_sessions', { id: `${b}-bs`, table_id: `${b}-bt`, started_at: T, rate_per_hour: 0, ...own }],
    ['billiard_reservations', { id: `${b}-br`, table_id: `${b}-bt`, client_name: 'c', reserved_from: T, reserved_until: T, ...own }],
    ['custom_attribute_groups', { name: `${b}-group`, model_id: b, created_at: T, updated_at: T }],
    ['tax_settings', { business_id: b }],
    ['tax_periods', { id: `${b}-tp`, business_id: b, start_date: '2024-04-01', end_date: '2024-04-30', calculated_at: T, created_at: T, updated_at: T }],
  ];
}

async function seed(...businesses: string[]): Promise<void> {
  for (const b of businesses) {
    for (const [table, row] of businessRows(b)) {
      const columns = Object.keys(row);
      await db.execute(`INSERT INTO ${table} (${columns.join(', ')}) VALUES (${columns.map(() => '?').join(', ')})`, Object.values(row));
    }
  }
}

const count = async (table: string, condition = '1', values: string[] = []) =>
  (await db.select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table} WHERE ${condition}`, values))[0].n;

const rowsOfEveryTable = async () => {
  const counts: Record<string, number> = {};
  for (const table of [...BACKUP_TABLES, 'tax_settings', 'tax_periods']) counts[table] = await count(table);
  return counts;
};

const outbox = () => outboxOperations();
const sentOperations = () => pushed.mock.calls.flatMap(([, operations]) => operations as SyncOperation[]);
const flushed = () => new Promise((resolve) => setTimeout(resolve, 0));

beforeEach(async () => {
  resetTestDb();
  db = await getDb();
  await runMigrations();
  await emptyOutboxTable();
  useDbReadyStore.setState({ dbReady: true });
  useAuthStore.setState({ accessToken: null, refreshToken: null });
  pushed.mockClear();
});

afterEach(() => {
  vi.useRealTimers();
});

describe('clearDatabase', () => {
  it('deletes every row of the business in all 31 tables and leaves another business whole', async () => {
    await seed('A', 'B');
    const before = (await exportBackup()).tables;
    await clearDatabase('A');
    const after = (await exportBackup()).tables;
    for (const { table } of CLEAR_DELETE_QUERIES) {
      const ofB = (rows: Record<string, unknown>[] = []) => rows.filter((row) => JSON.stringify(row).includes('"B'));
      expect(after[table as keyof typeof after]).toEqual(ofB(before[table as keyof typeof before]));
    }
    for (const table of ['businesses', 'business_settings', 'custom_attribute_groups', 'tax_settings', 'tax_periods']) {
      expect(await count(table)).toBe(2);
    }
    expect(await count('units')).toBe(7);
    expect(CLEAR_DELETE_QUERIES).toHaveLength(31);
  });

  it('reads each table once and deletes in one batch', async () => {
    await seed('A', 'B');
    // The reads of the rows to queue, BEGIN, the deletes, COMMIT, the release and the two foreign-key switches.
    expect(await roundTripsOf(() => clearDatabase('A'))).toBe(CLEAR_DELETE_QUERIES.length + 6);
  });

  it('queues nothing while signed out', async () => {
    await seed('A');
    await clearDatabase('A');
    await flushed();
    expect(await count('products')).toBe(0);
    expect((await outbox())).toEqual([]);
    expect(pushed).not.toHaveBeenCalled();
  });

  it('queues one delete per row after the commit, stock levels last, composite ids for two-column keys', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(Date.parse(T));
    useAuthStore.setState({ accessToken: 'token' });
    await seed('A', 'B');
    await clearDatabase('A');
    await vi.waitFor(() => expect(pushed).toHaveBeenCalledTimes(1));
    const operations = sentOperations();
    expect(operations.every((op) => op.operation === 'delete' && op.clientTs === T)).toBe(true);
    expect(operations.every((op) => op.payload.id === op.entityId)).toBe(true);
    expect(operations.map((op) => op.entity)).toEqual([
      ...CLEAR_DELETE_QUERIES.map((step) => step.table).filter((table) => table !== 'stock_levels').flatMap((table) =>
        table === 'products' || table === 'warehouses' ? [table, table] : [table],
      ),
      'stock_levels', 'stock_levels', 'stock_levels', 'stock_levels',
    ]);
    expect(operations.filter((op) => op.entity === 'products').map((op) => op.entityId).sort()).toEqual(['A-p1', 'A:p2']);
    expect(operations.filter((op) => op.entity === 'stock_levels').map((op) => op.entityId).sort()).toEqual([
      'A%3Ap2:A-w1', 'A%3Ap2:A-w2', 'A-p1:A-w1', 'A-p1:A-w2',
    ]);
    expect(operations.find((op) => op.entity === 'client_prices')?.entityId).toBe('A-cp:A%3Ap2');
    expect(operations.some((op) => op.entityId.includes('B'))).toBe(false);
  });

  it('stamps every delete of one clearing with one time', async () => {
    const opId = await import('@/account/sync/opId');
    let tick = 0;
    const stamp = vi.spyOn(opId, 'nowIso').mockImplementation(() => new Date(Date.parse(T) + tick++).toISOString());
    useAuthStore.setState({ accessToken: 'token' });
    await seed('A');
    await clearDatabase('A');
    await vi.waitFor(() => expect(pushed).toHaveBeenCalled());
    stamp.mockRestore();
    const stamps = new Set(sentOperations().map((op) => op.clientTs));
    expect(sentOperations().length).toBeGreaterThan(1);
    expect(stamps.size).toBe(1);
  });

  it('deletes and queues nothing when a statement fails, and rejects with its error', async () => {
    useAuthStore.setState({ accessToken: 'token' });
    await seed('A');
    await db.execute("CREATE TRIGGER keep_products BEFORE DELETE ON products BEGIN SELECT RAISE(ABORT, 'products are locked'); END");
    const before = await rowsOfEveryTable();
    await expect(clearDatabase('A')).rejects.toThrow('products are locked');
    await flushed();
    expect(await rowsOfEveryTable()).toEqual(before);
    expect((await outbox())).toEqual([]);
    expect(pushed).not.toHaveBeenCalled();
    expect(await db.select('PRAGMA foreign_keys')).toEqual([{ foreign_keys: 1 }]);
  });
});

describe('wipeAllTables', () => {
  it('empties the 33 tables for every business, keeps businesses, settings, units and tax tables, queues nothing', async () => {
    useAuthStore.setState({ accessToken: 'token' });
    await seed('A', 'B');
    await wipeAllTables();
    await flushed();
    for (const table of WIPE_TABLES) expect(await count(table), table).toBe(0);
    expect(WIPE_TABLES).toHaveLength(33);
    for (const table of ['businesses', 'business_settings', 'tax_settings', 'tax_periods']) expect(await count(table)).toBe(2);
    expect(await count('units')).toBe(7);
    expect((await outbox())).toEqual([]);
    expect(await db.select('PRAGMA foreign_keys')).toEqual([{ foreign_keys: 1 }]);
  });

  it('empties every table in one batch', async () => {
    await seed('A');
    // BEGIN, the deletes, COMMIT, the release and the two foreign-key switches.
    expect(await roundTripsOf(wipeAllTables)).toBe(6);
  });

  it('still empties every other table when one is missing', async () => {
    await seed('A');
    await db.execute('DROP TABLE billiard_reservations');
    await wipeAllTables();
    for (const table of WIPE_TABLES.filter((name) => name !== 'billiard_reservations')) expect(await count(table)).toBe(0);
  });

  it('rejects after trying every table when one cannot be emptied', async () => {
    await seed('A');
    await db.execute("CREATE TRIGGER keep_products BEFORE DELETE ON products BEGIN SELECT RAISE(ABORT, 'products are locked'); END");
    await expect(wipeAllTables()).rejects.toThrow('Could not empty products (products are locked)');
    expect(await count('products')).toBe(2);
    for (const table of WIPE_TABLES.filter((name) => name !== 'products')) expect(await count(table)).toBe(0);
  });
});
