import { getCurrentLocale } from './currentLocale';
import type { Locale } from './locales';
import { DICTIONARIES } from './registry';

export type TranslateFn = (key: string, fallback?: string) => string;

// The chosen language, then English, then Russian, then the caller's text, then the key itself.
// A dictionary's text wins even when it is empty.
export function lookup(locale: Locale, key: string, fallback?: string): string {
  for (const code of [locale, 'en', 'ru'] as const) {
    const text = DICTIONARIES[code]?.[key];
    if (text !== undefined) return text;
  }
  return fallback ?? key;
}

// For code outside components: reads the language at the moment of the call.
export const translate: TranslateFn = (key, fallback) => lookup(getCurrentLocale(), key, fallback);

// Fills each {name} placeholder in one pass, so values are inserted exactly as given.
export function fillPlaceholders(text: string, values: Record<string, string | number>): string {
  return text.replace(/\{(\w+)\}/g, (match, name: string) =>
    Object.prototype.hasOwnProperty.call(values, name) ? String(values[name]) : match,
  );
}
