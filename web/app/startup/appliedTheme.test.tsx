import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, render } from '@testing-library/react';

vi.mock('./startDatabase', () => ({ startDatabaseOnce: () => Promise.resolve() }));
const { AppStartupProvider } = await import('./AppStartupProvider');
const { useUiStore } = await import('@/app/stores/useUiStore');

// A system colour preference that the test can switch while the program runs.
function systemPreference(dark: boolean) {
  const listeners = new Set<(event: MediaQueryListEvent) => void>();
  const query = {
    matches: dark,
    addEventListener: (_: string, listener: (event: MediaQueryListEvent) => void) => listeners.add(listener),
    removeEventListener: (_: string, listener: (event: MediaQueryListEvent) => void) => listeners.delete(listener),
  };
  vi.stubGlobal('matchMedia', () => query);
  return {
    switchTo(nextDark: boolean) {
      query.matches = nextDark;
      listeners.forEach((listener) => listener({ matches: nextDark } as MediaQueryListEvent));
    },
    listenerCount: () => listeners.size,
  };
}

const appliedTheme = () => document.documentElement.getAttribute('data-theme');

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  useUiStore.setState({ theme: 'clean', followSystemTheme: false });
});

describe('applied theme', () => {
  it('applies the stored theme, and follows the system preference live while chosen', () => {
    const system = systemPreference(false);
    useUiStore.setState({ theme: 'ledger', followSystemTheme: false });
    render(<AppStartupProvider>x</AppStartupProvider>);
    expect(appliedTheme()).toBe('ledger');

    act(() => useUiStore.getState().setFollowSystemTheme(true));
    expect(appliedTheme()).toBe('clean');
    act(() => system.switchTo(true));
    expect(appliedTheme()).toBe('dark');
    expect(useUiStore.getState().theme).toBe('ledger');

    act(() => useUiStore.getState().setFollowSystemTheme(false));
    expect(appliedTheme()).toBe('ledger');
    expect(system.listenerCount()).toBe(0);
  });

  it('setFollowSystemTheme(true) with a dark system applies dark at once; setTheme turns following off', () => {
    systemPreference(true);
    useUiStore.setState({ theme: 'ledger' });
    useUiStore.getState().setFollowSystemTheme(true);
    expect(appliedTheme()).toBe('dark');
    expect(useUiStore.getState().theme).toBe('ledger');
    useUiStore.getState().setTheme('soft');
    expect(appliedTheme()).toBe('soft');
    expect(useUiStore.getState().followSystemTheme).toBe(false);
  });
});
