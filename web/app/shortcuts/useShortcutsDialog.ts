import { useCallback, useEffect, useState } from 'react';
import { hasCommandModifier, isTextEntry } from '@/app/screenKit/isTextEntry';

// "?" outside text fields toggles the shortcut card.
export function useShortcutsDialog(): { open: boolean; close: () => void } {
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== '?' || hasCommandModifier(event) || isTextEntry(event.target)) return;
      event.preventDefault();
      setOpen((value) => !value);
    };
    document.addEventListener('keydown', onKeyDown);
    return () => document.removeEventListener('keydown', onKeyDown);
  }, []);
  return { open, close };
}
