import { useCallback } from 'react';
import { useUiStore } from '@/app/stores/useUiStore';
import { lookup, type TranslateFn } from './translate';

// The lookup bound to the current language; components re-render when the language changes.
export function useTranslate(): TranslateFn {
  const locale = useUiStore((s) => s.locale);
  return useCallback<TranslateFn>((key, fallback) => lookup(locale, key, fallback), [locale]);
}
