import type { Locale } from '@/i18n/locales';
import { loadDictionary } from '@/i18n/registry';
import { useUiStore } from './useUiStore';

// Switches the interface language once its texts are in memory, so no screen shows it half-loaded.
// A failed load rejects and leaves the language as it was.
export async function changeLocale(locale: Locale): Promise<void> {
  await loadDictionary(locale);
  useUiStore.getState().setLocale(locale);
}
