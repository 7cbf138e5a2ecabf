import { useEffect } from 'react';
import { useNavigate } from 'react-router';
import { invoke, isDesktopApp, listen } from '@/app/native/bridge';
import { firstDeepLinkRoute } from './deepLinkToRoute';
import { useLatest } from '@/app/ui/useLatest';

export const DEEP_LINK_EVENT = 'deep-link://new-url';
const GET_CURRENT_COMMAND = 'plugin:deep-link|get_current';

// The links the program was started with are taken once per page, not again when the layout remounts.
let startLinksTaken = false;

export function useDeepLinkNavigation(): void {
  const navigate = useNavigate();
  const navigateRef = useLatest(navigate);
  useEffect(() => {
    const go = (route: string, replace: boolean) => navigateRef.current(route, { replace });
    if (!isDesktopApp()) return;
    let disposed = false;
    let stopListening: (() => void) | undefined;

    if (!startLinksTaken) {
      startLinksTaken = true;
      invoke<unknown>(GET_CURRENT_COMMAND)
        .then((links) => {
          const route = firstDeepLinkRoute(links);
          if (route) go(route, true);
        })
        .catch(() => {});
    }

    listen<unknown>(DEEP_LINK_EVENT, (links) => {
      const route = firstDeepLinkRoute(links);
      if (route) go(route, false);
    })
      .then((stop) => {
        if (disposed) stop();
        else stopListening = stop;
      })
      .catch(() => {});

    return () => {
      disposed = true;
      stopListening?.();
    };
  }, [navigateRef]);
}

