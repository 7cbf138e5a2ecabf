import { getCurrentLocale, useCurrentLocale } from './currentLocale';
import type { Locale } from './locales';
import { loadDictionary } from './registry';

function warnNotLoaded(locale: Locale) {
  return (error: unknown) => console.warn(`[i18n] the "${locale}" dictionary could not be loaded:`, error);
}

// Called once before the first render: loads the stored language (Russian's first-page texts come with the page;
// the rest with the first screen that shows them), and any language set later without changeLocale. A failed load
// is reported and leaves the fallback texts (English, then Russian).
export function startDictionaryLoading(): Promise<void> {
  useCurrentLocale.subscribe((state, previous) => {
    if (state.locale !== previous.locale) loadDictionary(state.locale).catch(warnNotLoaded(state.locale));
  });
  const locale = getCurrentLocale();
  if (locale === 'ru') return Promise.resolve();
  return loadDictionary(locale).catch(warnNotLoaded(locale));
}
