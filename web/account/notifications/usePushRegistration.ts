import { useEffect } from 'react';
import { isDesktopApp } from '@/app/native/bridge';
import { useAuthStore } from '@/account/session/useAuthStore';
import { registerNativePushToken, registerWebPush } from './pushRegistration';

const WEB_PUSH_RETRY_MS = 5000;

export function usePushRegistration(): void {
  const signedIn = useAuthStore((s) => s.accessToken !== null);
  const deviceId = useAuthStore((s) => s.deviceId);
  useEffect(() => {
    if (!signedIn) return;
    if (!isDesktopApp()) {
      void registerWebPush();
      const again = setTimeout(() => {
        if (useAuthStore.getState().accessToken !== null) void registerWebPush();
      }, WEB_PUSH_RETRY_MS);
      return () => clearTimeout(again);
    }
    const agent = navigator.userAgent.toLowerCase();
    if (agent.includes('android')) void registerNativePushToken('android');
    else if (agent.includes('iphone') || agent.includes('ipad')) void registerNativePushToken('ios');
    return undefined;
  }, [signedIn, deviceId]);
}
