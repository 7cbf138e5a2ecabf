import { notificationsApi } from '@/account/api/endpoints';
import { invoke } from '@/app/native/bridge';
import { useAuthStore } from '@/account/session/useAuthStore';
import { getMessagingInstance } from './pushAndAnalytics';

export type PushPlatform = 'android' | 'ios';

export const NATIVE_PUSH_DELAYS_MS: readonly number[] = [0, 2000, 5000, 10000, 20000];

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

export function registerPushToken(token: string, platform: string) {
  return notificationsApi.registerToken(token, platform, useAuthStore.getState().deviceId);
}

async function nativeToken(): Promise<string | null> {
  try {
    const token = await invoke<unknown>('get_native_push_token');
    return typeof token === 'string' && token !== '' ? token : null;
  } catch {
    return null;
  }
}

// Up to five attempts; the first token found is registered once.
export async function registerNativePushToken(platform: PushPlatform): Promise<void> {
  try {
    for (const delay of NATIVE_PUSH_DELAYS_MS) {
      await wait(delay);
      const token = await nativeToken();
      if (!token) continue;
      await registerPushToken(token, platform).catch(() => undefined);
      return;
    }
  } catch {
    // silent: push registration never disturbs the rest of the application
  }
}

// The browser path needs a web-push key, which this build does not have: nothing is registered.
export async function registerWebPush(): Promise<void> {
  const messaging = await getMessagingInstance();
  if (messaging && typeof Notification !== 'undefined') {
    console.warn('[push] the web-push key is not configured; no browser token is registered');
  }
}
