// Base URL of the sync and account server. The local-storage entry wins over the build setting.
export const SERVER_URL_STORAGE_KEY = 'velmar_server_url';

const BUILT_IN_SERVER_URL: string = import.meta.env.VITE_VELMAR_SERVER_URL ?? 'https://sync.velmar.app/api/v1';

// Read anew on every call, so the refresh request and the real-time channel follow a changed entry at once.
export function getServerUrl(): string {
  try {
    const stored = globalThis.localStorage?.getItem(SERVER_URL_STORAGE_KEY);
    if (stored) return stored;
  } catch {
    // storage unavailable: the built-in address serves
  }
  return BUILT_IN_SERVER_URL;
}

// The base URL without its "/api/v1" ending (public page addresses).
export function getServerOrigin(): string {
  return getServerUrl().replace(/\/api\/v1\/?$/, '');
}
