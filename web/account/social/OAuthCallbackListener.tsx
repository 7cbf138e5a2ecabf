import { useEffect } from 'react';
import { useNavigate } from 'react-router';
import { invoke, isDesktopApp, listen } from '@/app/native/bridge';
import { useLatest } from '@/app/ui/useLatest';
import { handleAuthCallback } from './handleAuthCallback';

const DEEP_LINK_EVENT = 'deep-link://new-url';

const asLinks = (value: unknown): string[] =>
  (Array.isArray(value) ? value : typeof value === 'string' ? [value] : []).filter((link): link is string => typeof link === 'string');

// Inside the shell: the links the program was started with, then every link that arrives while it runs.
export function OAuthCallbackListener() {
  const navigate = useNavigate();
  const navigateRef = useLatest(navigate);
  useEffect(() => {
    if (!isDesktopApp()) return;
    let disposed = false;
    let stop: (() => void) | undefined;
    const handleAll = async (links: unknown) => {
      for (const link of asLinks(links)) await handleAuthCallback(link, navigateRef.current);
    };
    (async () => {
      try {
        await handleAll(await invoke<unknown>('plugin:deep-link|get_current'));
        const unsubscribe = await listen<unknown>(DEEP_LINK_EVENT, (links) => void handleAll(links));
        if (disposed) unsubscribe();
        else stop = unsubscribe;
        console.info('[oauth] deep-link listener registered');
      } catch (error) {
        console.warn('[oauth] deep-link plugin unavailable:', error);
      }
    })();
    return () => {
      disposed = true;
      stop?.();
    };
  }, [navigateRef]);
  return null;
}
