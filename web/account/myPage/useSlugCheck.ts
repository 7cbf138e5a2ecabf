import { useEffect, useState } from 'react';
import type { SlugState } from './editorRules';
import { checkSlugAvailability } from './myPageApi';

export const SLUG_CHECK_DELAY_MS = 400;

// The address's availability, asked 400 ms after the last change of an edited form; a failed check is idle.
export function useSlugCheck(slug: string, dirty: boolean): SlugState {
  const [state, setState] = useState<SlugState>('idle');
  const wanted = slug.trim();
  const active = dirty && wanted !== '';
  useEffect(() => {
    if (!active) return;
    let live = true;
    setState('checking');
    const timer = setTimeout(() => {
      checkSlugAvailability(wanted).then(
        (found) => live && setState(found),
        () => live && setState('idle'),
      );
    }, SLUG_CHECK_DELAY_MS);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [active, wanted]);
  return active ? state : 'idle';
}
