import { useEffect, useState, type ReactNode } from 'react';
import { useAuthStore } from '@/account/session/useAuthStore';
import { Spinner } from '@/app/ui/Spinner';
import { isStoredSessionSettled, settleStoredSession } from './settleStoredSession';

export function FullScreenSpinner() {
  return (
    <div data-testid="auth-gate-spinner" className="flex min-h-screen items-center justify-center bg-[var(--bg-page)]">
      <Spinner size="lg" />
    </div>
  );
}

// Holds the screens back until the stored session is settled; once open it stays open.
export function AuthGate({ children }: { children: ReactNode }) {
  const accessToken = useAuthStore((s) => s.accessToken);
  const refreshToken = useAuthStore((s) => s.refreshToken);
  const hasHydrated = useAuthStore((s) => s.hasHydrated);
  const [open, setOpen] = useState(
    () => hasHydrated && (accessToken !== null || (refreshToken !== null && isStoredSessionSettled(refreshToken))),
  );

  useEffect(() => {
    if (!hasHydrated) {
      setOpen(false);
      return;
    }
    if (accessToken !== null || refreshToken === null) {
      setOpen(true);
      return;
    }
    void settleStoredSession(refreshToken).finally(() => setOpen(true));
  }, [accessToken, refreshToken, hasHydrated]);

  return open ? children : <FullScreenSpinner />;
}
