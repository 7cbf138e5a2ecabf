import { useEffect, type ReactNode } from 'react';
import { BUSINESS_BLOCKED_EVENT, type ApiErrorBody } from '@/account/api/errors';
import { toast } from '@/app/ui/toast';

const BLOCKED_FALLBACK_MESSAGE = 'This business is suspended or blocked.';
const REPEAT_WINDOW_MS = 1000;
const BLOCKED_TOAST_MS = 6000;

// Module level, so a remount of the listener does not show a second notice for the same burst.
let lastNoticeAt = 0;

export function blockedMessage(detail: ApiErrorBody | undefined | null): string {
  const message = detail?.message;
  const text = Array.isArray(message) ? message.join(', ') : typeof message === 'string' ? message : '';
  return text === '' ? BLOCKED_FALLBACK_MESSAGE : text;
}

export function BusinessBlockedListener({ children }: { children: ReactNode }) {
  useEffect(() => {
    const onBlocked = (event: Event) => {
      const now = Date.now();
      if (now - lastNoticeAt < REPEAT_WINDOW_MS) return;
      lastNoticeAt = now;
      toast.error(blockedMessage((event as CustomEvent<ApiErrorBody | undefined>).detail), BLOCKED_TOAST_MS);
    };
    window.addEventListener(BUSINESS_BLOCKED_EVENT, onBlocked);
    return () => window.removeEventListener(BUSINESS_BLOCKED_EVENT, onBlocked);
  }, []);
  return children;
}
