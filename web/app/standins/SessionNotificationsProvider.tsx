import type { ReactNode } from 'react';

// Thin stand-in until push registration and real-time notifications land.
export function SessionNotificationsProvider({ children }: { children: ReactNode }) {
  return children;
}
