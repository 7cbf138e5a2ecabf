import { useSyncExternalStore } from 'react';

function subscribe(query: string, onChange: () => void): () => void {
  if (typeof window.matchMedia !== 'function') return () => {};
  const list = window.matchMedia(query);
  list.addEventListener('change', onChange);
  return () => list.removeEventListener('change', onChange);
}

function matches(query: string): boolean {
  return typeof window.matchMedia === 'function' && window.matchMedia(query).matches;
}

export function useMediaQuery(query: string): boolean {
  return useSyncExternalStore(
    (onChange) => subscribe(query, onChange),
    () => matches(query),
    () => false,
  );
}

// The width at which the sidebar replaces the bottom bar and dialogs stop being bottom sheets.
export const WIDE_QUERY = '(min-width: 768px)';
export const SMALL_UP_QUERY = '(min-width: 640px)';
// A desktop window below this width (the shell opens at 800x600) keeps the chrome compact: the sidebar shows icons.
// From this width a screen's whole tool bar and its side panels sit beside the content.
export const EXTRA_WIDE_QUERY = '(min-width: 1280px)';
export const BELOW_LARGE_QUERY = '(max-width: 1023.98px)';

export function useIsWide(): boolean {
  return useMediaQuery(WIDE_QUERY);
}
