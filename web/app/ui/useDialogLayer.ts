import { useEffect } from 'react';
import { lockPageScroll, pushDialogLayer } from './dialogStack';
import { useLatest } from './useLatest';

// While open: the dialog is a layer of the stack (Escape goes to the topmost) and, when asked, locks page scroll.
export function useDialogLayer(open: boolean, onEscape: () => void, options: { lockScroll?: boolean } = {}): void {
  const escapeRef = useLatest(onEscape);
  const lockScroll = options.lockScroll ?? false;
  useEffect(() => {
    if (!open) return;
    const pop = pushDialogLayer(() => escapeRef.current());
    const unlock = lockScroll ? lockPageScroll() : undefined;
    return () => {
      pop();
      unlock?.();
    };
  }, [open, lockScroll, escapeRef]);
}
