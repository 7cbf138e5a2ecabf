import { create } from 'zustand';
import type { Locale } from './locales';

// The interface language as the lookups read it; the UI store keeps it equal to its own `locale`.
interface CurrentLocaleState {
  locale: Locale;
}

export const useCurrentLocale = create<CurrentLocaleState>()(() => ({ locale: 'ru' }));

export function getCurrentLocale(): Locale {
  return useCurrentLocale.getState().locale;
}

export function setCurrentLocale(locale: Locale): void {
  if (useCurrentLocale.getState().locale !== locale) useCurrentLocale.setState({ locale });
}
