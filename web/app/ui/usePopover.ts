import { useCallback, useEffect, useRef, useState } from 'react';
import { useDialogLayer } from './useDialogLayer';

// A panel anchored to a trigger: closes on a pointer press outside its root and on Escape.
export function usePopover<T extends HTMLElement = HTMLDivElement>() {
  const [open, setOpen] = useState(false);
  const rootRef = useRef<T>(null);
  const close = useCallback(() => setOpen(false), []);
  const toggle = useCallback(() => setOpen((value) => !value), []);
  // Escape from inside the panel gives the focus back to the trigger instead of dropping it on the page.
  const closeByEscape = useCallback(() => {
    const root = rootRef.current;
    const focusInside = root?.contains(document.activeElement) ?? false;
    setOpen(false);
    if (focusInside) root?.querySelector<HTMLElement>('[aria-expanded]')?.focus();
  }, []);
  useDialogLayer(open, closeByEscape);
  useEffect(() => {
    if (!open) return;
    const onPointerDown = (event: PointerEvent) => {
      if (rootRef.current && !rootRef.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('pointerdown', onPointerDown);
    return () => document.removeEventListener('pointerdown', onPointerDown);
  }, [open]);
  return { open, setOpen, close, toggle, rootRef };
}
