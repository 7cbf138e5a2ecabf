import { useEffect } from 'react';
import { useLocation } from 'react-router';
import { useLatest } from '@/app/ui/useLatest';

// The chrome's panels (bell, user menu, "More" sheet) close whenever the shown path changes, however it changed.
export function useCloseOnNavigation(close: () => void): void {
  const { pathname } = useLocation();
  const closeRef = useLatest(close);
  useEffect(() => closeRef.current(), [pathname, closeRef]);
}
