// Points this test process's sync client at a fake server and signs devices in.
import { apiClient } from '@/account/api/apiClient';
import { SERVER_URL_STORAGE_KEY } from '@/account/api/serverUrl';
import { useAuthStore } from '@/app/stores/useAuthStore';
import type { FakeSyncServer } from './server';
import type { LoginResult } from './accounts';

export function useFakeServer(server: FakeSyncServer): void {
  localStorage.setItem(SERVER_URL_STORAGE_KEY, server.url);
  // apiClient read its base URL when it was created, before the server had a port.
  apiClient.defaults.baseURL = server.url;
}

export function signInAs(server: FakeSyncServer, email: string): LoginResult {
  const session = server.signIn(email);
  useAuthStore.getState().setAuth(session);
  return session;
}
