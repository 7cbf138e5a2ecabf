// A device that signed in to the fake sync server earlier, as it persists that: the server's address, the stored
// session (refresh token, user, role, a device id of its own) and the business.
import { randomUUID } from 'node:crypto';
import type { BusinessRecord } from '@/db/business';
import type { FakeSyncServer } from '../../fake-sync-server/server';
import { businessEntry } from './storedBusiness';

export function signedInEntries(serverUrl: string, session: ReturnType<FakeSyncServer['signIn']>, business: BusinessRecord): Record<string, string> {
  return {
    velmar_server_url: serverUrl,
    'velmar-auth': JSON.stringify({
      state: { refreshToken: session.refreshToken, user: session.user, business: session.business, role: session.role, permissions: session.permissions, deviceId: randomUUID() },
      version: 0,
    }),
    'velmar-business': businessEntry(business),
  };
}
