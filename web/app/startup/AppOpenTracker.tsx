import { useEffect, type ReactNode } from 'react';
import { getAnalyticsInstance } from '@/account/notifications';

// Logs "app_open" once through the analytics instance, when there is one; every error is ignored.
export function AppOpenTracker({ children }: { children: ReactNode }) {
  useEffect(() => {
    getAnalyticsInstance()
      .then((analytics) => analytics?.logEvent('app_open', { source: 'manager_app' }))
      .catch(() => undefined);
  }, []);
  return children;
}
