import type { ReactNode } from 'react';
import { usePushRegistration } from './usePushRegistration';
import { useRealtimeNotifications } from './useRealtimeNotifications';

export function SessionNotificationsProvider({ children }: { children: ReactNode }) {
  usePushRegistration();
  useRealtimeNotifications();
  return children;
}
