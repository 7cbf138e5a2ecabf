// A business on the fake sync server whose till another device has stocked (a warehouse and the till's
// products with their levels), what a device keeps after signing in to it, and the rows the server holds.
import type { BusinessRecord } from '@/db/business';
import type { FakeSyncServer } from '../../fake-sync-server/server';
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
