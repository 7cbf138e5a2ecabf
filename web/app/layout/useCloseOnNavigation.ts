import { useEffect, useRef } from 'react';
import { useLocation } from 'react-router';

// The chrome's panels (bell, user menu, "More" sheet) close whenever the shown path changes, however it changed.
export function useCloseOnNavigation(close: () => void): void {
  const { pathname } = useLocation();
  const closeRef = useRef(close);
  closeRef.current = close;
  useEffect(() => closeRef.current(), [pathname]);
}
