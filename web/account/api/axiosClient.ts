import axios, { AxiosHeaders, isAxiosError, type AxiosDefaults, type AxiosError, type AxiosInstance, type InternalAxiosRequestConfig } from 'axios';
import { refreshSession } from '@/account/session/refreshSession';
import { useAuthStore } from '@/account/session/useAuthStore';
import { handleBusinessBlocked, getApiErrorStatus } from './errors';
import { startRateLimitWindow } from './rateLimit';
import { beginTokenRefresh, finishTokenRefresh, isTokenRefreshRunning, waitForTokenRefresh } from './tokenRefresh';

type RetriableConfig = InternalAxiosRequestConfig & { _retry?: boolean };

function withToken(config: RetriableConfig, accessToken: string): RetriableConfig {
  const headers = AxiosHeaders.from(config.headers);
  headers.set('Authorization', `Bearer ${accessToken}`);
  return { ...config, headers };
}

async function refreshAndReplay(apiClient: AxiosInstance, config: RetriableConfig, refreshToken: string): Promise<unknown> {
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

// The server client over these settings, which become its live defaults (axios's own added to them): the
// session's bearer token on every request, one refresh on a 401 with the requests replayed after it.
export function createAxiosClient(settings: AxiosDefaults): AxiosInstance {
  const apiClient = axios.create(settings);
  apiClient.defaults = Object.assign(settings, apiClient.defaults);

  apiClient.interceptors.request.use((config) => {
    const { accessToken } = useAuthStore.getState();
    if (accessToken && !config.headers.has('Authorization')) config.headers.set('Authorization', `Bearer ${accessToken}`);
    return config;
  });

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
    return refreshAndReplay(apiClient, config, refreshToken);
  });
  return apiClient;
}
