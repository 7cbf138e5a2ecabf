import { beginTokenRefresh, finishTokenRefresh } from '@/account/api/tokenRefresh';
import { BUSINESS_BLOCKED_EVENT, getApiErrorCode, getApiErrorData, getApiErrorStatus } from '@/account/api/errors';
import { useAuthStore } from '@/app/stores/useAuthStore';
import { refreshSession } from './refreshSession';

let settling: { refreshToken: string; done: Promise<void> } | null = null;

// Exchanges the stored refresh token at start. Requests failing with 401 meanwhile wait for this refresh.
// Only a blocked business, or a 401/403 for the token that was sent while no new session appeared, signs out;
// any other failure (no answer, time-out, server error) keeps the stored session.
export function settleStoredSession(refreshToken: string): Promise<void> {
  if (settling?.refreshToken === refreshToken) return settling.done;
  const done = exchange(refreshToken).finally(() => {
    if (settling?.refreshToken === refreshToken) settling = null;
  });
  settling = { refreshToken, done };
  return done;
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
