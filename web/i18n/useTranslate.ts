import { useCallback } from 'react';
import { useCurrentLocale } from './currentLocale';
import { useLoadedLocales } from './registry';
import { lookup, type TranslateFn } from './translate';

// The lookup bound to the current language; components re-render when the language changes or its
// dictionary arrives.
export function useTranslate(): TranslateFn {
  const locale = useCurrentLocale((s) => s.locale);
  const ready = useLoadedLocales((s) => s.loaded.includes(locale));
  // `ready` gives a new lookup once the language's dictionary is in memory, so texts looked up with it re-render.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  return useCallback<TranslateFn>((key, fallback) => lookup(locale, key, fallback), [locale, ready]);
}
