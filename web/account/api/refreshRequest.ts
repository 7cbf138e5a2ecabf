import axios from 'axios';
import { getServerUrl } from './serverUrl';

export interface RefreshAnswer {
  accessToken: string;
  refreshToken: string;
  permissions?: string[];
}

// A refresh that has not answered by then counts as no answer (the session stays).
export const TOKEN_REFRESH_GIVE_UP_MS = 15_000;

// POST "<base URL>/auth/refresh" through a bare client: no bearer header and none of apiClient's rules.
export async function postTokenRefresh(refreshToken: string): Promise<RefreshAnswer> {
  const answer = await axios.post<RefreshAnswer>(
    `${getServerUrl()}/auth/refresh`,
    { refreshToken },
    { timeout: TOKEN_REFRESH_GIVE_UP_MS, headers: { 'Content-Type': 'application/json' } },
  );
  return answer.data;
}
