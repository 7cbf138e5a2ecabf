import { useAuthStore } from '@/account/session/useAuthStore';
import { apiClient } from './apiClient';
import { isRateLimited } from './rateLimit';

// Online-first repositories try the server while this holds and the local database otherwise.
export function isOnlineMode(): boolean {
  const online = typeof navigator === 'undefined' || navigator.onLine !== false;
  return useAuthStore.getState().isAuthenticated() && online && !isRateLimited();
}

export async function onlineGet<T = unknown>(path: string, params?: Record<string, unknown>): Promise<T | null> {
  try {
    return (await apiClient.get<T>(path, { params })).data;
  } catch (error) {
    console.warn(`[onlineMode] GET ${path} failed, falling back to SQLite:`, error);
    return null;
  }
}

export async function onlinePatch(path: string, body: unknown): Promise<boolean> {
  try {
    await apiClient.patch(path, body);
    return true;
  } catch (error) {
    console.warn(`[onlineMode] PATCH ${path} failed:`, error);
    return false;
  }
}

export async function onlinePost<T = unknown>(path: string, body: unknown): Promise<T | null> {
  try {
    return (await apiClient.post<T>(path, body)).data;
  } catch (error) {
    console.warn(`[onlineMode] POST ${path} failed:`, error);
    return null;
  }
}

export async function onlineDelete(path: string): Promise<boolean> {
  try {
    await apiClient.delete(path);
    return true;
  } catch (error) {
    console.warn(`[onlineMode] DELETE ${path} failed:`, error);
    return false;
  }
}
