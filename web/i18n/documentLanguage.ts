import type { Locale } from './locales';

const RIGHT_TO_LEFT: ReadonlySet<Locale> = new Set(['ar']);

// The page's lang and direction follow the interface language ("pt-BR" as a language tag; Arabic right to left).
export function applyDocumentLanguage(locale: Locale, root: HTMLElement = document.documentElement): void {
  root.lang = locale.replace('_', '-');
  root.dir = RIGHT_TO_LEFT.has(locale) ? 'rtl' : 'ltr';
}
