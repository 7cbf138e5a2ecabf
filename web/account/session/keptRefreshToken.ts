// The refresh token also lives in the database, whose commit is durable at once: local storage reaches the disk
// only later, and a rotated token lost in a crash would sign the device out (the server no longer takes the
// one before it). Reads and writes give up after a short while, so a database that is not there yet (the first
// start of this build, a test without one) never holds the session back.
import { getDb } from '@/db/handle';
import { useAuthStore } from './useAuthStore';

const KEY = 'session.refreshToken';
const WAIT_MS = 3000;

function bounded<T>(work: Promise<T>, fallback: T): Promise<T> {
  return Promise.race([work.catch(() => fallback), new Promise<T>((resolve) => setTimeout(() => resolve(fallback), WAIT_MS))]);
}

async function write(token: string | null): Promise<void> {
  const db = await getDb();
  if (token === null) await db.execute('DELETE FROM device_state WHERE key = ?', [KEY]);
  else await db.execute('INSERT INTO device_state (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value', [KEY, token]);
}

let lastKept: string | null | undefined;

// Resolves once the token is in the database (or the write gave up).
export async function keepRefreshToken(token: string | null): Promise<void> {
  if (token === lastKept) return;
  const done = await bounded(write(token).then(() => true), false);
  if (done) lastKept = token;
}

// The token the database holds, or null.
export function readKeptRefreshToken(): Promise<string | null> {
  return bounded(
    getDb()
      .then((db) => db.select<{ value: string }>('SELECT value FROM device_state WHERE key = ?', [KEY]))
      .then((rows) => rows[0]?.value ?? null),
    null,
  );
}

// A sign-in, a sign-out or any other change of the stored token follows into the database.
useAuthStore.subscribe((state, previous) => {
  if (state.refreshToken !== previous.refreshToken) void keepRefreshToken(state.refreshToken);
});
