import type { ThemeName } from './presets';

const DARK_QUERY = '(prefers-color-scheme: dark)';

function darkQuery(): MediaQueryList | null {
  return typeof window !== 'undefined' && typeof window.matchMedia === 'function' ? window.matchMedia(DARK_QUERY) : null;
}

export function systemPrefersDark(): boolean {
  return darkQuery()?.matches ?? false;
}

// The preset that follow-system mode shows for the current preference.
export function systemThemeName(): ThemeName {
  return systemPrefersDark() ? 'dark' : 'clean';
}

// Calls back with the preset name on every change of the system preference; returns the unsubscribe.
export function watchSystemTheme(onChange: (name: ThemeName) => void): () => void {
  const query = darkQuery();
  if (!query) return () => {};
  const listener = (event: MediaQueryListEvent) => onChange(event.matches ? 'dark' : 'clean');
  query.addEventListener('change', listener);
  return () => query.removeEventListener('change', listener);
}
