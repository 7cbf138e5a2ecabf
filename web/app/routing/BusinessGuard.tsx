import type { ReactNode } from 'react';
import { Navigate } from 'react-router';
import { useBusinessStore } from '@/app/stores/useBusinessStore';

// Business screens need a set-up business; without one every such path leads to the first-run setup.
export function BusinessGuard({ children }: { children: ReactNode }) {
  const hasBusiness = useBusinessStore((s) => s.business !== null);
  return hasBusiness ? children : <Navigate to="/intro" replace />;
}
