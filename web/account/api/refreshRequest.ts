import { BOUNDED_ANSWER } from './answerLimit';
import { getServerUrl } from './serverUrl';

export interface RefreshAnswer {
  accessToken: string;
  refreshToken: string;
  permissions?: string[];
}

// A refresh that has not answered by then counts as no answer (the session stays).
export const TOKEN_REFRESH_GIVE_UP_MS = 15_000;

export class RefreshNoAnswerError extends Error {
  constructor() {
    super(`The token refresh got no answer within ${TOKEN_REFRESH_GIVE_UP_MS / 1000} s`);
    this.name = 'RefreshNoAnswerError';
  }
}

// POST "<base URL>/auth/refresh" through a bare client: no bearer header and none of apiClient's rules.
export async function postTokenRefresh(refreshToken: string): Promise<RefreshAnswer> {
  const { default: axios, isCancel } = await import('axios');
  const giveUp = new AbortController();
  const timer = setTimeout(() => giveUp.abort(), TOKEN_REFRESH_GIVE_UP_MS);
  try {
    const answer = await axios.post<RefreshAnswer>(
      `${getServerUrl()}/auth/refresh`,
      { refreshToken },
      { ...BOUNDED_ANSWER, signal: giveUp.signal, headers: { 'Content-Type': 'application/json' } },
    );
    return answer.data;
  } catch (error) {
    throw isCancel(error) ? new RefreshNoAnswerError() : error;
  } finally {
    clearTimeout(timer);
  }
}
