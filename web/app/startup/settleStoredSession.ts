import { beginTokenRefresh, finishTokenRefresh } from '@/account/api/tokenRefresh';
import { BUSINESS_BLOCKED_EVENT, getApiErrorCode, getApiErrorData, getApiErrorStatus } from '@/account/api/errors';
import { useAuthStore } from '@/account/session/useAuthStore';
import { refreshSession } from '@/account/session/refreshSession';

// The last token the gate exchanged. It is kept once settled, so a remount of the gate (the error boundary's
// retry) neither sends it again nor holds the screens back: a kept session stays without an access token until
// the next start or sign-in.
let settling: { refreshToken: string; done: Promise<void>; settled: boolean } | null = null;

// Exchanges the stored refresh token at start. Requests failing with 401 meanwhile wait for this refresh.
// Only a blocked business, or a 401/403 for the token that was sent while no new session appeared, signs out;
// any other failure (no answer, time-out, server error) keeps the stored session.
export function settleStoredSession(refreshToken: string): Promise<void> {
  if (settling?.refreshToken === refreshToken) return settling.done;
  const record = { refreshToken, done: exchange(refreshToken), settled: false };
  void record.done.then(() => {
    record.settled = true;
  });
  settling = record;
  return record.done;
}

export function isStoredSessionSettled(refreshToken: string): boolean {
  return settling?.refreshToken === refreshToken && settling.settled;
}

async function exchange(refreshToken: string): Promise<void> {
  beginTokenRefresh();
  try {
    const answer = await refreshSession(refreshToken);
    useAuthStore.getState().setTokens(answer.accessToken, answer.refreshToken, answer.permissions);
    finishTokenRefresh(answer.accessToken);
  } catch (error) {
    const state = useAuthStore.getState();
    finishTokenRefresh(state.accessToken, error);
    const blocked = getApiErrorCode(error) === 'BUSINESS_BLOCKED';
    if (blocked) window.dispatchEvent(new CustomEvent(BUSINESS_BLOCKED_EVENT, { detail: getApiErrorData(error) }));
    const status = getApiErrorStatus(error);
    const refused = (status === 401 || status === 403) && state.accessToken === null && state.refreshToken === refreshToken;
    if (blocked || refused) state.clearAuth();
  }
}
