import { useRef } from 'react';
import { trapTab, useDialogFocus } from './useDialogFocus';
import { useDialogLayer } from './useDialogLayer';

// What every modal panel does while open: it is the top layer of the dialog stack (Escape goes to it), it
// holds the counted page scroll lock, takes the focus and gives it back on close, and keeps Tab inside.
// Spread the result onto the panel element.
export function useModalPanel(open: boolean, onEscape: () => void) {
  const ref = useRef<HTMLDivElement>(null);
  useDialogLayer(open, onEscape, { lockScroll: true });
  useDialogFocus(ref, open);
  return { ref, 'aria-modal': true, tabIndex: -1, onKeyDown: trapTab } as const;
}
