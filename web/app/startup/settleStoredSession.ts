import { beginTokenRefresh, finishTokenRefresh } from '@/account/api/tokenRefresh';
import { BUSINESS_BLOCKED_EVENT, getApiErrorCode, getApiErrorData, getApiErrorStatus } from '@/account/api/errors';
import { useAuthStore } from '@/account/session/useAuthStore';
import type { RefreshAnswer } from '@/account/api/refreshRequest';
import { refreshSession } from '@/account/session/refreshSession';
import { readKeptRefreshToken } from '@/account/session/keptRefreshToken';

// The last token the gate exchanged. It is kept once settled, so a remount of the gate (the error boundary's
// retry) neither sends it again nor holds the screens back: a kept session stays without an access token until
// the server answers one of the retries.
let settling: { refreshToken: string; done: Promise<void>; settled: boolean } | null = null;

// Exchanges the stored refresh token at start. Requests failing with 401 meanwhile wait for this refresh.
// Only a blocked business, or a 401/403 for the token that was sent while no new session appeared, signs out;
// any other failure (no answer, time-out, server error) keeps the stored session.
export function settleStoredSession(refreshToken: string): Promise<void> {
  if (settling?.refreshToken === refreshToken) return settling.done;
  const record = {
    refreshToken,
    done: exchange(refreshToken).then((ended) => {
      if (!ended) retryUntilAnswered(refreshToken);
    }),
    settled: false,
  };
  void record.done.then(() => {
    record.settled = true;
  });
  settling = record;
  return record.done;
}

export function isStoredSessionSettled(refreshToken: string): boolean {
  return settling?.refreshToken === refreshToken && settling.settled;
}

const isRefusal = (error: unknown) => [401, 403].includes(getApiErrorStatus(error) ?? 0);

// A token rotated just before a crash is in the database, while local storage may still hold the one before;
// the stored one is tried too when the kept one is refused. When the database did not answer in time and the
// stored token is refused, the kept one is read again once the database is open and tried before signing out.
async function refreshEither(stored: string): Promise<RefreshAnswer> {
  const kept = await readKeptRefreshToken();
  if (kept !== null && kept !== stored) {
    try {
      return await refreshSession(kept);
    } catch (error) {
      if (!isRefusal(error)) throw error;
      return refreshSession(stored);
    }
  }
  try {
    return await refreshSession(stored);
  } catch (error) {
    if (!isRefusal(error) || kept !== null || getApiErrorCode(error) === 'BUSINESS_BLOCKED') throw error;
    const late = await readKeptRefreshToken({ waitMs: LATE_KEPT_WAIT_MS, afterMigration: true });
    // A sign-in meanwhile has a session of its own.
    if (late === null || late === stored || useAuthStore.getState().refreshToken !== stored) throw error;
    return refreshSession(late);
  }
}

// How long a refused start waits for the database's token.
const LATE_KEPT_WAIT_MS = 30_000;

// Whether the start-up exchange ended the question: a new session, or a refusal that signed out.
async function exchange(stored: string): Promise<boolean> {
  beginTokenRefresh();
  try {
    const answer = await refreshEither(stored);
    useAuthStore.getState().setTokens(answer.accessToken, answer.refreshToken, answer.permissions);
    finishTokenRefresh(answer.accessToken);
    return true;
  } catch (error) {
    const state = useAuthStore.getState();
    finishTokenRefresh(state.accessToken, error);
    const blocked = getApiErrorCode(error) === 'BUSINESS_BLOCKED';
    if (blocked) window.dispatchEvent(new CustomEvent(BUSINESS_BLOCKED_EVENT, { detail: getApiErrorData(error) }));
    const refused = isRefusal(error) && state.accessToken === null && state.refreshToken === stored;
    if (blocked || refused) state.clearAuth();
    return blocked || refused;
  }
}

// How often a kept session asks the server again while it does not answer.
export const SESSION_RETRY_MS = 5000;

let retrying: { stop: () => void } | null = null;

// A session kept without an access token (no answer at start) is exchanged again every few seconds and when
// the network comes back, until the server answers; the sync engine starts with the token. A sign-in or
// sign-out meanwhile ends it.
function retryUntilAnswered(kept: string): void {
  retrying?.stop();
  let running = false;
  const attempt = async () => {
    const { accessToken, refreshToken } = useAuthStore.getState();
    if (accessToken !== null || refreshToken !== kept) return stop();
    if (running) return;
    running = true;
    try {
      if (await exchange(kept)) stop();
    } finally {
      running = false;
    }
  };
  const timer = setInterval(() => void attempt(), SESSION_RETRY_MS);
  const online = () => void attempt();
  window.addEventListener('online', online);
  const stop = () => {
    clearInterval(timer);
    window.removeEventListener('online', online);
    retrying = null;
  };
  retrying = { stop };
}
