import { beforeEach, describe, expect, it, vi } from 'vitest';
import { QueryClient } from '@tanstack/react-query';
import { freshDevice, signInAs, withFakeSyncServer } from '../../tests/fake-sync-server/clientSession';
import type { FakeSyncServer } from '../../tests/fake-sync-server/server';
import { handleSyncAnnouncement } from '@/account/sync/engine/announcements';
import type { SyncOperation } from '@/account/sync/types';
import { FEATURE_INVALIDATION } from '@/app/features';
import { registerTablesChanged, tablesChanged } from '@/app/screenKit';

vi.mock('@/db/handle', () => import('../../tests/unit/testDb'));

// Each table a feature writes, and the cached reads that show its rows.
const READERS: readonly [string, readonly string[]][] = [
  ['products', ['products', 'variants', 'pos_products', 'warehouse_detail_stock', 'warehouses_summary', 'stock_levels_form', 'expiry_batches', 'product_stock_by_warehouses', 'report-movement', 'report-lowstock', 'report-abc']],
  ['stock_levels', ['stock_levels', 'products', 'pos_products', 'warehouses_summary', 'warehouse_detail_stock', 'stock_levels_form', 'product_stock_by_warehouses', 'report-lowstock']],
  ['stock_operations', ['stock_operations', 'op-doc', 'warehouse_detail_operations', 'product_operation_history', 'expiry_batches', 'products', 'report-movement', 'report-movement-totals', 'report-abc', 'expiry-dashboard']],
  ['stock_operation_items', ['op-items', 'product_operation_history', 'expiry_batches', 'warehouse_detail_operations', 'report-movement', 'report-movement-totals', 'report-abc', 'expiry-dashboard']],
  ['warehouses', ['warehouses', 'warehouses_summary', 'warehouse_detail_stock', 'product_stock_by_warehouses']],
  ['counterparties', ['counterparties', 'op-doc']],
  ['categories', ['categories', 'products']],
  ['custom_attributes', ['custom-attributes']],
  ['custom_attribute_groups', ['custom-attributes']],
  ['business_settings', ['business-packaging', 'business-packaging-units']],
  ['inventory_sessions', ['inventory_sessions']],
  ['inventory_lines', ['inventory_lines']],
  ['pos_sessions', ['pos_sessions', 'pos_session_open', 'pos_report', 'pos-today-summary']],
  ['pos_receipts', ['pos_receipts', 'pos_report', 'pos_receipt_detail', 'pos-today-summary']],
  ['pos_receipt_items', ['pos_report', 'pos_receipt_detail']],
  ['cargo_orders', ['cargo_orders', 'cargo_order_detail', 'cargo_stats', 'new-orders-count', 'cargo-dashboard']],
  ['cargo_order_items', ['cargo_orders', 'cargo_order_detail']],
  ['cargo_status_history', ['cargo_orders', 'cargo_order_detail']],
  ['cargo_drivers', ['cargo_drivers', 'cargo_orders', 'cargo_vehicles', 'cargo_stats']],
  ['cargo_vehicles', ['cargo_vehicles', 'cargo_orders', 'cargo_drivers', 'cargo_stats']],
];
const EVERY_KEY = [...new Set([...READERS.flatMap(([, keys]) => keys), 'dashboard-stats'])];

function cachedEverything(): QueryClient {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity } } });
  for (const key of EVERY_KEY) client.setQueryData([key, 'b1'], { cached: true });
  return client;
}
const staleKeys = (client: QueryClient) => EVERY_KEY.filter((key) => client.getQueryState([key, 'b1'])?.isInvalidated);

let server: FakeSyncServer;
let accountNo = 0;
withFakeSyncServer((started) => (server = started));
beforeEach(async () => {
  const email = `stale${++accountNo}@example.test`;
  const businessId = server.createAccount({ email, password: 'secret123' }).businessId;
  await freshDevice({ id: businessId });
  signInAs(server, email);
});

const removal = (table: string): SyncOperation => ({
  opId: `op-${table}-${accountNo}`, entity: table, entityId: 'gone', operation: 'delete', payload: { id: 'gone' }, clientTs: '2026-01-01T00:00:00.000Z',
});

describe('a change to a table makes every read of it stale', () => {
  it.each(READERS)('%s, written on this device', async (table, readers) => {
    const client = cachedEverything();
    registerTablesChanged(client, FEATURE_INVALIDATION);
    await tablesChanged([table]);
    expect(staleKeys(client)).toEqual(expect.arrayContaining([...readers, 'dashboard-stats']));
  });

  it.each(READERS)('%s, changed by another device', async (table, readers) => {
    const client = cachedEverything();
    await handleSyncAnnouncement(client, { senderDeviceId: 'device-B', currentVersion: 1, operations: [removal(table)] }, FEATURE_INVALIDATION);
    expect(staleKeys(client)).toEqual(expect.arrayContaining([...readers, 'dashboard-stats']));
  });

  it('leaves reads of other tables fresh', async () => {
    const client = cachedEverything();
    registerTablesChanged(client, FEATURE_INVALIDATION);
    await tablesChanged(['counterparties']);
    expect(staleKeys(client)).not.toContain('pos_session_open');
    expect(staleKeys(client)).not.toContain('products');
  });
});
