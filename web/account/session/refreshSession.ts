import { postTokenRefresh, type RefreshAnswer } from '@/account/api/refreshRequest';
import { keepRefreshToken } from './keptRefreshToken';

let inFlight: { refreshToken: string; answer: Promise<RefreshAnswer> } | null = null;

// One request per refresh token: a second call with the same token shares the pending answer, so a rotated
// refresh token is never sent twice. The request gives up after 15 s (no answer: the session stays). The
// rotated token is kept in the database before the answer is handed on, so it is on disk before it is used.
export function refreshSession(refreshToken: string): Promise<RefreshAnswer> {
  if (inFlight?.refreshToken === refreshToken) return inFlight.answer;
  const answer = postTokenRefresh(refreshToken).then(async (rotated) => {
    await keepRefreshToken(rotated.refreshToken);
    return rotated;
  }).finally(() => {
    if (inFlight?.refreshToken === refreshToken) inFlight = null;
  });
  inFlight = { refreshToken, answer };
  return answer;
}
