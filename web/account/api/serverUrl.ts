// Base URL of the sync and account server. The local-storage entry wins over the build setting.
export const SERVER_URL_STORAGE_KEY = 'velmar_server_url';

const BUILD_SERVER_URL: string | undefined = import.meta.env.VITE_VELMAR_SERVER_URL;
const BUILT_IN_SERVER_URL: string = BUILD_SERVER_URL ?? 'https://sync.velmar.app/api/v1';

function storedServerUrl(): string | null {
  try {
    return globalThis.localStorage?.getItem(SERVER_URL_STORAGE_KEY) || null;
  } catch {
    return null;
  }
}

// True when a server was chosen (the local-storage entry or the build setting), not only the built-in default.
export function isServerUrlConfigured(): boolean {
  return storedServerUrl() !== null || Boolean(BUILD_SERVER_URL);
}

// Read anew on every call, so the refresh request and the real-time channel follow a changed entry at once.
export function getServerUrl(): string {
  return storedServerUrl() ?? BUILT_IN_SERVER_URL;
}

// The base URL without its "/api/v1" ending (public page addresses).
export function getServerOrigin(): string {
  return getServerUrl().replace(/\/api\/v1\/?$/, '');
}
