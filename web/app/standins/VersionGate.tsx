import type { ReactNode } from 'react';

// Thin stand-in until the minimum-version gate lands.
export function VersionGate({ children }: { children: ReactNode }) {
  return children;
}
