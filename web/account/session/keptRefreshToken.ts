// The refresh token also lives in the database, whose commit is durable at once: local storage reaches the disk
// only later, and a rotated token lost in a crash would sign the device out (the server no longer takes the
// one before it). Callers wait a short while at most, so a database that is not there yet never holds the
// session back; a write that came before the database was migrated (a first start, a slow one) lands once it is.
import { whenDbReady } from '@/app/stores/useDbReadyStore';
import { getDb } from '@/db/handle';
import { useAuthStore } from './useAuthStore';

const KEY = 'session.refreshToken';
const WAIT_MS = 3000;

function bounded<T>(work: Promise<T>, fallback: T, waitMs = WAIT_MS): Promise<T> {
  return Promise.race([work.catch(() => fallback), new Promise<T>((resolve) => setTimeout(() => resolve(fallback), waitMs))]);
}

async function write(token: string | null): Promise<void> {
  const db = await getDb();
  if (token === null) await db.execute('DELETE FROM device_state WHERE key = ?', [KEY]);
  else await db.execute('INSERT INTO device_state (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value', [KEY, token]);
}

// One write after another, so the token asked for last is the one the database ends with.
let writes: Promise<unknown> = Promise.resolve();
let lastAsked: string | null | undefined;
let retryAsked = false;

// A write that failed before the database was migrated is made again once it is, with the token asked for last.
function retryOnceMigrated(): void {
  if (retryAsked) return;
  retryAsked = true;
  void whenDbReady().then(() => {
    retryAsked = false;
    writes = writes.then(() => write(lastAsked ?? null)).catch((error: unknown) => console.warn('[session] keeping the refresh token failed:', error));
  });
}

// Resolves once the token is in the database, once the try failed (the database is not migrated yet), or after a
// short while.
export async function keepRefreshToken(token: string | null): Promise<void> {
  if (token === lastAsked) return;
  lastAsked = token;
  const attempt = writes.then(() => write(token));
  writes = attempt.catch(retryOnceMigrated);
  await bounded(attempt, undefined);
}

// The token the database holds, or null when there is none or the database did not answer within `waitMs`.
// `afterMigration` waits for the migrated database first.
export function readKeptRefreshToken(options: { waitMs?: number; afterMigration?: boolean } = {}): Promise<string | null> {
  const read = async () => {
    if (options.afterMigration) await whenDbReady();
    const db = await getDb();
    const rows = await db.select<{ value: string }>('SELECT value FROM device_state WHERE key = ?', [KEY]);
    return rows[0]?.value ?? null;
  };
  return bounded(read(), null, options.waitMs);
}

// A sign-in, a sign-out or any other change of the stored token follows into the database.
useAuthStore.subscribe((state, previous) => {
  if (state.refreshToken !== previous.refreshToken) void keepRefreshToken(state.refreshToken);
});
