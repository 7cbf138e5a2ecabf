import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { signInAs, withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { runMigrations } from '@/db/migrations/runner';
import { settleStoredSession } from '@/app/startup/settleStoredSession';
import { useDbReadyStore } from '@/app/stores/useDbReadyStore';
import { readKeptRefreshToken } from './keptRefreshToken';
import { refreshSession } from './refreshSession';
import { useAuthStore } from './useAuthStore';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

let server: FakeSyncServer;
let accountNo = 0;
let email: string;

withFakeSyncServer((started) => (server = started));
beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  email = `kept${++accountNo}@example.test`;
  server.createAccount({ email, password: 'secret123' });
});

const keptInDatabase = async () =>
  (await (await getDb()).select<{ value: string }>("SELECT value FROM device_state WHERE key = 'session.refreshToken'"))[0]?.value ?? null;

describe('the refresh token kept in the database', () => {
  it('holds a rotated token before the refresh answers its caller', async () => {
    const { refreshToken } = signInAs(server, email);
    const answer = await refreshSession(refreshToken);
    expect(answer.refreshToken).not.toBe(refreshToken);
    expect(await keptInDatabase()).toBe(answer.refreshToken);
  });

  it('signs a device in again whose local storage lost the rotated token in a crash', async () => {
    const { refreshToken: first } = signInAs(server, email);
    const rotated = await refreshSession(first);
    // The restart finds local storage as it was before the rotation: that token is spent on the server.
    useAuthStore.setState({ accessToken: null, refreshToken: first });
    await settleStoredSession(first);
    expect(useAuthStore.getState().accessToken).not.toBeNull();
    expect(server.requestsTo('/auth/refresh').at(-1)?.body).toEqual({ refreshToken: rotated.refreshToken });
    expect(await readKeptRefreshToken()).toBe(useAuthStore.getState().refreshToken);
  });

  it.each([
    ['a kept token the server refuses', 'rt-spent'],
    ['no kept token', null],
  ])('with %s uses the stored one', async (_name, kept) => {
    const { refreshToken } = signInAs(server, email);
    await vi.waitFor(async () => expect(await keptInDatabase()).toBe(refreshToken));
    const db = await getDb();
    if (kept) await db.execute("UPDATE device_state SET value = ? WHERE key = 'session.refreshToken'", [kept]);
    else await db.execute("DELETE FROM device_state WHERE key = 'session.refreshToken'");
    useAuthStore.setState({ accessToken: null, refreshToken });
    await settleStoredSession(refreshToken);
    expect(useAuthStore.getState().accessToken).not.toBeNull();
  });

  // The database of a first start, or of a slow one, is not migrated when the start-up refresh answers.
  describe('with the database not migrated yet', () => {
    const migrated = async (before: () => Promise<void> = async () => {}) => {
      await runMigrations();
      await before();
      useDbReadyStore.setState({ dbReady: true });
    };
    beforeEach(() => {
      resetTestDb();
      useDbReadyStore.setState({ dbReady: false });
    });

    it('keeps a token rotated meanwhile once the database is migrated', async () => {
      const { refreshToken } = signInAs(server, email);
      const answer = await refreshSession(refreshToken);
      await migrated();
      await vi.waitFor(async () => expect(await keptInDatabase()).toBe(answer.refreshToken));
    });

    it('reads the kept token once the database is open when local storage held a spent one', async () => {
      const { refreshToken: first } = signInAs(server, email);
      const rotated = await refreshSession(first);
      const settling = settleStoredSession(first);
      // The spent token is refused while the database has not answered; it holds the rotated one once open.
      await vi.waitFor(() => expect(server.requestsTo('/auth/refresh').at(-1)).toMatchObject({ body: { refreshToken: first }, status: 401 }));
      await migrated(async () => {
        await (await getDb()).execute("INSERT OR REPLACE INTO device_state (key, value) VALUES ('session.refreshToken', ?)", [rotated.refreshToken]);
      });
      await settling;
      expect(useAuthStore.getState().accessToken).not.toBeNull();
      expect(server.requestsTo('/auth/refresh').at(-1)?.body).toEqual({ refreshToken: rotated.refreshToken });
    });
  });

  it('is removed when the user signs out', async () => {
    signInAs(server, email);
    await vi.waitFor(async () => expect(await keptInDatabase()).not.toBeNull());
    useAuthStore.getState().clearAuth();
    await vi.waitFor(async () => expect(await keptInDatabase()).toBeNull());
  });
});
