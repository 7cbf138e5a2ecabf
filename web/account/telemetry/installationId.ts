import { invoke, isDesktopApp } from '@/app/native/bridge';

export const INSTALLATION_ID_KEY = 'velmar_analytics_device_id';

async function nativeDeviceId(): Promise<string | null> {
  if (!isDesktopApp()) return null;
  try {
    const id = await invoke<unknown>('get_platform_device_id');
    return typeof id === 'string' && id !== '' ? id : null;
  } catch {
    return null;
  }
}

// Inside the shell the stored id always follows the device identifier; in a browser a random id is kept.
export async function getInstallationId(): Promise<string> {
  const native = await nativeDeviceId();
  const stored = localStorage.getItem(INSTALLATION_ID_KEY);
  if (native === null && stored) return stored;
  const id = native ?? crypto.randomUUID();
  localStorage.setItem(INSTALLATION_ID_KEY, id);
  return id;
}
