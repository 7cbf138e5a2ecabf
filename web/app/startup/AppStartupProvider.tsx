import { useEffect, type ReactNode } from 'react';
import { applyTheme, systemThemeName, watchSystemTheme } from '@/app/theme';
import { useUiStore } from '@/app/stores/useUiStore';
import { startDatabaseOnce } from './startDatabase';

// The stored theme, or the system's light/dark preference (followed live) while that is chosen.
function useAppliedTheme(): void {
  const theme = useUiStore((s) => s.theme);
  const followSystemTheme = useUiStore((s) => s.followSystemTheme);
  useEffect(() => {
    if (!followSystemTheme) {
      applyTheme(theme);
      return;
    }
    applyTheme(systemThemeName());
    return watchSystemTheme((name) => applyTheme(name));
  }, [theme, followSystemTheme]);
}

// Renders its children at once; the database starts in the background (main.tsx starts it before the first
// render; here for a tree rendered on its own).
export function AppStartupProvider({ children }: { children: ReactNode }) {
  useAppliedTheme();
  useEffect(() => {
    void startDatabaseOnce();
  }, []);
  return children;
}
