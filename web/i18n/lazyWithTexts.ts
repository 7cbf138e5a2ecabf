import { lazy, type ComponentType, type LazyExoticComponent } from 'react';
import { getCurrentLocale } from './currentLocale';
import type { Locale } from './locales';
import { loadDictionary } from './registry';

// Every text a screen may show in the language shown: that language whole, and Russian whole unless English is
// shown (lookups fall back to English, then Russian). A failed load is reported and leaves the fallback texts.
export function loadScreenTexts(): Promise<void> {
  const shown = getCurrentLocale();
  const needed: Locale[] = shown === 'en' || shown === 'ru' ? [shown] : [shown, 'ru'];
  return Promise.all(needed.map((locale) => loadDictionary(locale)))
    .then(() => undefined)
    .catch((error: unknown) => console.warn('[i18n] a screen\'s texts could not be loaded:', error));
}

// A lazy component whose texts are in memory before it first renders, so it never shows a key: the first page
// carries only its own Russian texts. `preload` starts loading both before the first render (a menu entry's
// click, before the navigation renders); a failed load is tried again by the next call.
// eslint-disable-next-line @typescript-eslint/no-explicit-any -- the component bound of React's own lazy
export function lazyWithTexts<T extends ComponentType<any>>(load: () => Promise<{ default: T }>): LazyExoticComponent<T> & { preload(): Promise<unknown> } {
  let loading: Promise<{ default: T }> | undefined;
  const preload = () => {
    loading ??= Promise.all([load(), loadScreenTexts()]).then(
      ([module]) => module,
      (error: unknown) => {
        loading = undefined;
        throw error;
      },
    );
    return loading;
  };
  return Object.assign(lazy(preload), { preload });
}
