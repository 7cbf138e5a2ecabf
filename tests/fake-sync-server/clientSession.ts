// Points this test process's sync client at a fake server and signs devices in.
import { apiClient } from '@/account/api/apiClient';
import { SERVER_URL_STORAGE_KEY } from '@/account/api/serverUrl';
import { useAuthStore } from '@/account/session/useAuthStore';
import { afterAll, beforeAll, beforeEach } from 'vitest';
import { startFakeSyncServer, type FakeSyncServer } from './server';
import type { LoginResult } from './accounts';

export function useFakeServer(server: FakeSyncServer): void {
  localStorage.setItem(SERVER_URL_STORAGE_KEY, server.url);
  // apiClient read its base URL when it was created, before the server had a port.
  apiClient.defaults.baseURL = server.url;
}

// One fake server for the test file on 127.0.0.1, the client pointed at it; each test starts with no recorded
// requests and no scripted faults.
export function withFakeSyncServer(started: (server: FakeSyncServer) => void): void {
  let server: FakeSyncServer | undefined;
  beforeAll(async () => {
    server = await startFakeSyncServer();
    useFakeServer(server);
    started(server);
  });
  afterAll(() => server?.close());
  beforeEach(() => {
    server!.requests.length = 0;
    server!.clearFaults();
  });
}

export function signInAs(server: FakeSyncServer, email: string): LoginResult {
  const session = server.signIn(email);
  useAuthStore.getState().setAuth(session);
  return session;
}

// A fresh migrated database holding the current business's row, marked ready, with an empty outbox.
export async function freshDevice(business: { id: string; name?: string; type?: string }): Promise<void> {
  const { resetTestDb, getDb } = await import('../unit/testDb');
  const { runMigrations } = await import('@/db/migrations/runner');
  const { useBusinessStore } = await import('@/app/stores/useBusinessStore');
  const { useDbReadyStore } = await import('@/app/stores/useDbReadyStore');
  const { resetOutboxForBusinessSwitch } = await import('@/account/sync/businessSwitch');
  const { useSyncStore } = await import('@/account/sync/syncStore');
  resetTestDb();
  await runMigrations();
  const now = new Date().toISOString();
  const record = {
    id: business.id,
    name: business.name ?? 'Shop',
    type: business.type ?? 'retail',
    currency: 'KZT',
    timezone: 'Asia/Almaty',
    address: null,
    createdAt: now,
    updatedAt: now,
  };
  await (await getDb()).execute(
    'INSERT OR IGNORE INTO businesses (id, name, type, currency, timezone, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)',
    [record.id, record.name, record.type, record.currency, record.timezone, now, now],
  );
  useBusinessStore.getState().setBusiness(record);
  useDbReadyStore.setState({ dbReady: true, settled: true });
  await resetOutboxForBusinessSwitch();
  useSyncStore.setState({ syncErrors: [], status: 'offline', lastSyncAt: null });
}
