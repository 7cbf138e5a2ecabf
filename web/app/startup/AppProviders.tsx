import type { ReactNode } from 'react';
import { QueryClientProvider } from '@tanstack/react-query';
import { SessionNotificationsProvider } from '@/account/notifications';
import { VersionGate } from '@/account/updates';
import { ConfirmDialogHost } from '@/app/ui/ConfirmDialogHost';
import { Toaster } from '@/app/ui/Toaster';
import { AppOpenTracker } from './AppOpenTracker';
import { AppStartupProvider } from './AppStartupProvider';
import { AuthGate } from './AuthGate';
import { BusinessBlockedListener } from './BusinessBlockedListener';
import { DatabaseTabGate } from './DatabaseTabGate';
import { queryClient } from './queryClient';

// Toasts and confirmations stand beside the gate chain, so they show while the gates hold the screens back.
export function AppProviders({ children }: { children: ReactNode }) {
  return (
    <QueryClientProvider client={queryClient}>
      <AppStartupProvider>
        <DatabaseTabGate>
          <BusinessBlockedListener>
            <AuthGate>
              <AppOpenTracker>
                <SessionNotificationsProvider>
                  <VersionGate>{children}</VersionGate>
                </SessionNotificationsProvider>
              </AppOpenTracker>
            </AuthGate>
          </BusinessBlockedListener>
        </DatabaseTabGate>
        <Toaster />
        <ConfirmDialogHost />
      </AppStartupProvider>
    </QueryClientProvider>
  );
}
