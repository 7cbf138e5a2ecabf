import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { freshDevice, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { getDb } from '../../../tests/unit/testDb';
import { useSyncStore } from '@/account/sync';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { listBackupSnapshots, deleteBackupSnapshot, readBackupSnapshot } from '@/db/backup';
import { applyLogin, type LoginCase, type LoginProgress } from './applyLogin';
import { outboxOperations } from '../../../tests/unit/signedInOutbox';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let server: FakeSyncServer;
let accountNo = 0;
const LOCAL = 'local-business';
const T = '2025-03-01T00:00:00.000Z';

withFakeSyncServer((started) => (server = started));

interface Device {
  storedBusiness: 'none' | 'other' | 'account';
  synchronisedBefore: boolean;
  queued: number;
}

async function prepare(device: Device): Promise<{ email: string; account: string }> {
  const email = `login${++accountNo}@example.test`;
  const account = server.createAccount({ email, password: 'secret123' }).businessId;
  server.pushFromDevice(account, 'device-B', [
    { opId: `s-${accountNo}`, entity: 'warehouses', entityId: `server-w${accountNo}`, operation: 'upsert', payload: { id: `server-w${accountNo}`, businessId: account, name: 'Server store', createdAt: T, updatedAt: T }, clientTs: T },
  ]);
  const local = device.storedBusiness === 'account' ? account : LOCAL;
  await freshDevice({ id: local });
  useBusinessStore.setState((s) => ({ business: { ...s.business!, address: 'Abay 1', createdAt: T } }));
  await (await getDb()).execute('UPDATE businesses SET address = ?, created_at = ?', ['Abay 1', T]);
  const db = await getDb();
  await db.execute("INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w-local', ?, 'Local', ?, ?)", [local, T, T]);
  await db.execute("INSERT INTO business_settings (id, business_id, modules, updated_at) VALUES (?, ?, '[\"crm\"]', ?)", [local, local, T]);
  await db.execute("INSERT INTO custom_attribute_groups (id, name, model_id, created_at, updated_at) VALUES (7, 'Size', ?, ?, ?)", [local, T, T]);
  await db.execute("INSERT INTO custom_attributes (id, name, title, group_id, created_at, updated_at) VALUES (3, 'size', 'Size', 7, ?, ?)", [T, T]);
  useModulesStore.setState({ enabledByBusiness: { [local]: ['crm'] } });
  if (device.storedBusiness === 'none') useBusinessStore.getState().clearBusiness();
  await useSyncStore.getState().enqueuePush(
    Array.from({ length: device.queued }, (_, i) => ({ entity: 'warehouses', entityId: `q${i}`, operation: 'upsert' as const, payload: { id: `q${i}` }, clientTs: T })),
  );
  useSyncStore.setState({ lastSyncVersion: device.synchronisedBefore ? '12' : '0' });
  useAuthStore.getState().clearAuth();
  server.requests.length = 0;
  return { email, account };
}

const rows = async (sql: string) => (await getDb()).select(sql);

beforeEach(async () => {
  for (const snapshot of await listBackupSnapshots()) await deleteBackupSnapshot(snapshot.id);
});

describe('applyLogin', { timeout: 30_000 }, () => {
  it.each<{ name: LoginCase; device: Device; phases: string[]; warehouses: string[]; outbox: number; snapshot: boolean }>([
    {
      name: 'wipe-and-pull',
      device: { storedBusiness: 'other', synchronisedBefore: true, queued: 2 },
      phases: ['reading', 'pulling', 'done'],
      warehouses: ['server'],
      outbox: 0,
      snapshot: true,
    },
    {
      name: 'move-and-upload',
      device: { storedBusiness: 'other', synchronisedBefore: false, queued: 0 },
      phases: ['reading', 'migrating', 'reading', 'uploading', 'uploading', 'pulling', 'done', 'done'],
      warehouses: ['server', 'w-local'],
      outbox: 0,
      snapshot: false,
    },
    {
      name: 'first-sign-in',
      device: { storedBusiness: 'none', synchronisedBefore: false, queued: 0 },
      phases: ['pulling', 'done'],
      warehouses: ['server', 'w-local'],
      outbox: 0,
      snapshot: false,
    },
    {
      name: 'same-business',
      device: { storedBusiness: 'account', synchronisedBefore: true, queued: 1 },
      phases: [],
      warehouses: ['w-local'],
      outbox: 1,
      snapshot: false,
    },
  ])('$name: rows, outbox, snapshot and progress phases', async ({ name, device, phases, warehouses, outbox, snapshot }) => {
    const { email, account } = await prepare(device);
    const progress: LoginProgress[] = [];
    const outcome = await applyLogin(server.signIn(email), (p) => progress.push(p));

    expect(outcome.loginCase).toBe(name);
    expect(progress.map((p) => p.phase)).toEqual(phases);
    expect(progress.every((p) => Boolean(p.snapshotKept) === snapshot)).toBe(true);
    const ids = (await rows('SELECT id FROM warehouses ORDER BY id')).map((r) => String((r as { id: string }).id).replace(/^server-w\d+$/, 'server'));
    expect(ids.sort()).toEqual(warehouses);
    expect((await outboxOperations())).toHaveLength(outbox);
    expect(useAuthStore.getState().accessToken).not.toBeNull();
    expect(useBusinessStore.getState().business?.id).toBe(account);

    const snapshots = await listBackupSnapshots();
    expect(snapshots).toHaveLength(snapshot ? 1 : 0);
    if (snapshot) expect((await readBackupSnapshot(snapshots[0].id))!.backup.tables.warehouses).toEqual([expect.objectContaining({ id: 'w-local' })]);
  });

  it('keeps the stored address and creation time when signing in to the stored business', async () => {
    const { email } = await prepare({ storedBusiness: 'account', synchronisedBefore: true, queued: 0 });
    await applyLogin(server.signIn(email));
    expect(useBusinessStore.getState().business).toMatchObject({ address: 'Abay 1', createdAt: T });
    expect(server.requestsTo('/sync/pull')).toHaveLength(0);
  });

  it('moves the settings row, the modules entry and the attribute groups into the account and uploads the attributes', async () => {
    const { email, account } = await prepare({ storedBusiness: 'other', synchronisedBefore: false, queued: 0 });
    await applyLogin(server.signIn(email));
    expect(await rows('SELECT id, business_id AS businessId, modules FROM business_settings')).toEqual([{ id: account, businessId: account, modules: '["crm"]' }]);
    expect(await rows('SELECT model_id AS modelId FROM custom_attribute_groups')).toEqual([{ modelId: account }]);
    expect(await rows('SELECT id, address, created_at AS createdAt FROM businesses')).toEqual([{ id: account, address: 'Abay 1', createdAt: T }]);
    expect(useModulesStore.getState().enabledByBusiness).toEqual({ [account]: ['crm'] });
    const uploaded = server.requestsTo('/sync/push', 'POST').flatMap((r) => (r.body as { operations: { entity: string }[] }).operations.map((op) => op.entity));
    expect(uploaded).toEqual(expect.arrayContaining(['warehouses', 'custom_attribute_groups', 'custom_attributes']));
    expect(useBusinessStore.getState().business).toMatchObject({ id: account, address: 'Abay 1', createdAt: T });
  });

  it('changes nothing when the snapshot before a wipe cannot be taken', async () => {
    const { email } = await prepare({ storedBusiness: 'other', synchronisedBefore: true, queued: 1 });
    const backup = await import('@/db/backup');
    const spy = vi.spyOn(backup, 'createBackupSnapshot').mockRejectedValueOnce(new Error('quota exceeded'));
    await expect(applyLogin(server.signIn(email))).rejects.toThrow('quota exceeded');
    spy.mockRestore();
    expect(await rows('SELECT id FROM warehouses')).toEqual([{ id: 'w-local' }]);
    expect((await outboxOperations())).toHaveLength(1);
    expect(useBusinessStore.getState().business?.id).toBe(LOCAL);
    expect(useAuthStore.getState().accessToken).toBeNull();
  });
});
