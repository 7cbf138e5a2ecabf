import axios, { AxiosHeaders, isAxiosError, type AxiosError, type InternalAxiosRequestConfig } from 'axios';
import { refreshSession } from '@/account/session/refreshSession';
import { useAuthStore } from '@/account/session/useAuthStore';
import { BOUNDED_ANSWER } from './answerLimit';
import { getServerUrl } from './serverUrl';
import { handleBusinessBlocked, getApiErrorStatus } from './errors';
import { startRateLimitWindow } from './rateLimit';
import { beginTokenRefresh, finishTokenRefresh, isTokenRefreshRunning, waitForTokenRefresh } from './tokenRefresh';

export const API_TIMEOUT_MS = 15_000;

type RetriableConfig = InternalAxiosRequestConfig & { _retry?: boolean };

// The base URL is read once, here; a changed server entry reaches apiClient after a restart.
export const apiClient = axios.create({
  baseURL: getServerUrl(),
  timeout: API_TIMEOUT_MS,
  ...BOUNDED_ANSWER,
  headers: { 'Content-Type': 'application/json' },
});

function withToken(config: RetriableConfig, accessToken: string): RetriableConfig {
  const headers = AxiosHeaders.from(config.headers);
  headers.set('Authorization', `Bearer ${accessToken}`);
  return { ...config, headers };
}

apiClient.interceptors.request.use((config) => {
  const { accessToken } = useAuthStore.getState();
  if (accessToken && !config.headers.has('Authorization')) config.headers.set('Authorization', `Bearer ${accessToken}`);
  return config;
});

async function refreshAndReplay(config: RetriableConfig, refreshToken: string): Promise<unknown> {
  config._retry = true;
  beginTokenRefresh();
  let answer;
  try {
    answer = await refreshSession(refreshToken);
  } catch (refreshError) {
    const status = getApiErrorStatus(refreshError);
    if (!handleBusinessBlocked(refreshError) && (status === 401 || status === 403)) useAuthStore.getState().clearAuth();
    finishTokenRefresh(null, refreshError);
    throw refreshError;
  }
  useAuthStore.getState().setTokens(answer.accessToken, answer.refreshToken, answer.permissions);
  finishTokenRefresh(answer.accessToken);
  return apiClient.request(withToken(config, answer.accessToken));
}

apiClient.interceptors.response.use(undefined, (error: unknown) => {
  if (!isAxiosError(error)) return Promise.reject(error);
  if (handleBusinessBlocked(error)) return Promise.reject(error);
  const failure = error as AxiosError;
  const status = failure.response?.status;
  if (status === 429) {
    startRateLimitWindow(failure.response?.headers?.['retry-after']);
    return Promise.reject(error);
  }
  const config = failure.config as RetriableConfig | undefined;
  if (status !== 401 || !config || config._retry) return Promise.reject(error);

  const { refreshToken, clearAuth } = useAuthStore.getState();
  if (!refreshToken) {
    clearAuth();
    return Promise.reject(error);
  }
  if (isTokenRefreshRunning()) return waitForTokenRefresh((token) => apiClient.request(withToken(config, token)));
  return refreshAndReplay(config, refreshToken);
});
