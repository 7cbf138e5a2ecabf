import { useEffect } from 'react';
import { hasCommandModifier, isTextEntry } from './isTextEntry';
import { shortcutKey } from './shortcutKey';
import { useLatest } from '@/app/ui/useLatest';

export interface Shortcut {
  // One key ("n", "?") or two joined by "+" ("g+d"); compared in lower case.
  key: string;
  label?: string;
  description?: string;
  handler: () => void;
  // A single key that also acts while the focus is in a text field.
  allowInInput?: boolean;
}

export const SEQUENCE_TIMEOUT_MS = 1500;
const MODIFIER_KEYS = new Set(['shift', 'control', 'alt', 'meta', 'capslock']);

// One document listener for the component's life; handlers always come from the latest render.
export function useShortcuts(shortcuts: Shortcut[]): void {
  const latest = useLatest(shortcuts);

  useEffect(() => {
    let pending: string | null = null;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const forgetPending = () => {
      pending = null;
      clearTimeout(timer);
    };

    const onKeyDown = (event: KeyboardEvent) => {
      if (hasCommandModifier(event)) {
        forgetPending();
        return;
      }
      const key = shortcutKey(event);
      if (MODIFIER_KEYS.has(key)) return;
      const inField = isTextEntry(event.target);
      const list = latest.current;

      if (pending !== null) {
        const sequence = `${pending}+${key}`;
        forgetPending();
        if (inField) return;
        const match = list.find((s) => s.key.toLowerCase() === sequence);
        if (match) {
          event.preventDefault();
          match.handler();
        }
        return;
      }

      const single = list.find((s) => !s.key.includes('+') && s.key.toLowerCase() === key);
      if (single) {
        if (inField && !single.allowInInput) return;
        event.preventDefault();
        single.handler();
        return;
      }

      if (!inField && list.some((s) => s.key.toLowerCase().startsWith(`${key}+`))) {
        event.preventDefault();
        pending = key;
        timer = setTimeout(forgetPending, SEQUENCE_TIMEOUT_MS);
      }
    };

    document.addEventListener('keydown', onKeyDown);
    return () => {
      document.removeEventListener('keydown', onKeyDown);
      forgetPending();
    };
  }, [latest]);
}
