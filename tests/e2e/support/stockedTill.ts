// A business on the fake sync server whose till another device has stocked (a warehouse and the till's
// products with their levels), what a device keeps after signing in to it, the rows the server holds, and the
// checks that a row saved on a device reached it.
import { expect } from 'vitest';
import type { BusinessRecord } from '@/db/business';
import type { FakeSyncServer } from '../../fake-sync-server/server';
import { eventually } from './eventually';
import { posSeedOperations } from './posSeed';
import { signedInEntries } from './signedInDevice';
import { localBusiness, storedBusinessEntries } from './storedBusiness';

export interface StockedTill {
  business: BusinessRecord;
  // Local-storage entries of a device signed in with a session of its own, its till turned on.
  signedIn(): Record<string, string>;
}

export function stockedTill(sync: FakeSyncServer, email: string): StockedTill {
  const { businessId } = sync.createAccount({ email, password: 'secret123', businessName: 'Corner shop' });
  sync.accounts.businesses.get(businessId)!.modules = ['pos'];
  sync.pushFromDevice(businessId, 'stocking-device', posSeedOperations(businessId));
  const business = { ...localBusiness(businessId, 'Corner shop'), currency: 'RUB' };
  return {
    business,
    signedIn: () => ({
      ...signedInEntries(sync.url, sync.signIn(email), business),
      'velmar-modules': storedBusinessEntries(business, ['pos'])['velmar-modules'],
    }),
  };
}

// Every row of the table that the server's log leaves alive, its upserts merged (a later one may carry only
// some columns).
export function serverRows(sync: FakeSyncServer, businessId: string, entity: string): Record<string, unknown>[] {
  const rows = new Map<string, Record<string, unknown> | null>();
  for (const op of sync.accounts.businesses.get(businessId)!.log.all()) {
    if (op.entity === entity) rows.set(op.entityId, op.operation === 'upsert' ? { ...rows.get(op.entityId), ...op.payload } : null);
  }
  return [...rows.values()].filter((row): row is Record<string, unknown> => row !== null);
}

// A receipt on a device, with the count of its lines and the number of its stock document.
export const saleOnDevice = (receiptNumber: string) =>
  `SELECT r.id, (SELECT COUNT(*) FROM pos_receipt_items i WHERE i.receipt_id = r.id) AS lines, o.document_number AS document
   FROM pos_receipts r LEFT JOIN stock_operations o ON o.id = r.stock_operation_id WHERE r.receipt_number = '${receiptNumber}'`;

// The sale on the server: its receipt linked to a stock document the server has, and its lines.
export function expectSaleOnServer(sync: FakeSyncServer, businessId: string, receiptNumber: string, lines: number): void {
  const receipt = serverRows(sync, businessId, 'pos_receipts').find((row) => row.receipt_number === receiptNumber);
  expect(receipt?.stock_operation_id).toBeTruthy();
  expect(serverRows(sync, businessId, 'pos_receipt_items').filter((line) => line.receipt_id === receipt!.id)).toHaveLength(lines);
  expect(serverRows(sync, businessId, 'stock_operations').map((row) => row.id)).toContain(receipt!.stock_operation_id);
}

// A saved row on the device at once, then on the server with nothing left in the device's outbox, and still on
// the device after that (the reconciliation with the server has not taken it).
export async function onDeviceThenServer(
  select: (sql: string) => Promise<unknown[]>,
  onDevice: () => Promise<void>,
  onServer: () => void,
): Promise<void> {
  await onDevice();
  await eventually(async () => {
    onServer();
    expect(await select('SELECT seq FROM sync_outbox')).toEqual([]);
  }, 30_000);
  await onDevice();
}
