import { useUiStore } from '@/app/stores/useUiStore';
import type { Locale } from './locales';
import { loadDictionary } from './registry';

function warnNotLoaded(locale: Locale) {
  return (error: unknown) => console.warn(`[i18n] the "${locale}" dictionary could not be loaded:`, error);
}

// Switches the interface language once its texts are in memory, so no screen shows it half-loaded.
// A failed load rejects and leaves the language as it was.
export async function changeLocale(locale: Locale): Promise<void> {
  await loadDictionary(locale);
  useUiStore.getState().setLocale(locale);
}

// Called once before the first render: loads the stored language, and any language set later without
// changeLocale. A failed load is reported and leaves the fallback texts (English, then Russian).
export function startDictionaryLoading(): Promise<void> {
  useUiStore.subscribe((state, previous) => {
    if (state.locale !== previous.locale) loadDictionary(state.locale).catch(warnNotLoaded(state.locale));
  });
  const { locale } = useUiStore.getState();
  return loadDictionary(locale).catch(warnNotLoaded(locale));
}
