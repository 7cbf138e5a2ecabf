import { create } from 'zustand';
import { LOCALE_CODES, type Locale } from './locales';

// A dictionary is one flat map from a dotted key (namespace first) to its text.
export type Dictionary = Readonly<Record<string, string>>;

// Namespace files by path (dictionaries/<locale>/<namespace>.ts).
type DictionaryFiles = Record<string, Dictionary>;

// Dictionaries live in dictionaries/<locale>/<namespace>.ts, one file per language and namespace, each
// default-exporting a flat map of full keys ("nav.products": "Товары"). The first page carries only the Russian
// namespaces it shows itself (the chrome, the dashboard, the start-up gates: the list below, the same as the one
// languages/ru.ts leaves out); the rest of Russian and every other language, English too, are one chunk each
// (languages/<locale>.ts gathers its files). A stored language other than Russian is loaded before the first
// render, else when it is chosen; the rest of Russian, and of the language shown, with the first screen that
// needs them (`lazyWithTexts`). Russian and English carry the same keys, so neither needs the other's texts. A key
// defined by two files of one language is an error.
const BUNDLED = import.meta.glob<Dictionary>(
  './dictionaries/ru/{action,comingSoon,common,confirm,dashboard,errorBoundary,format,header,intro,legal,nav,notifications,reports,shortcuts,startup,sync,update}.ts',
  { eager: true, import: 'default' },
);
const ON_DEMAND = import.meta.glob<DictionaryFiles>('./languages/*.ts', { import: 'default' });

const registry = Object.fromEntries(LOCALE_CODES.map((code) => [code, {}])) as Record<Locale, Record<string, string>>;

function localeOf(path: string): Locale {
  const locale = /\/dictionaries\/(\w+)\/\w+\.ts$/.exec(path)?.[1] as Locale | undefined;
  if (!locale || !registry[locale]) throw new Error(`Dictionary file for an unknown language: ${path}`);
  return locale;
}

function merge(files: DictionaryFiles) {
  const origin = new Map<string, string>();
  for (const [path, dictionary] of Object.entries(files)) {
    const locale = localeOf(path);
    for (const [key, text] of Object.entries(dictionary)) {
      const seen = origin.get(`${locale}:${key}`);
      if (seen) throw new Error(`Translation key "${key}" (${locale}) is defined in ${seen} and ${path}`);
      origin.set(`${locale}:${key}`, path);
      registry[locale][key] = text;
    }
  }
}

merge(BUNDLED);

export const DICTIONARIES: Readonly<Record<Locale, Dictionary>> = registry;

// The languages whose texts are all in memory (Russian's first-page namespaces always are); components that look
// texts up re-render when one is added.
export const useLoadedLocales = create<{ loaded: readonly Locale[] }>(() => ({ loaded: [] }));

const loading = new Map<Locale, Promise<void>>();

// Loads a language's dictionary once; a failed load is forgotten so that the next call tries again.
export function loadDictionary(locale: Locale): Promise<void> {
  if (useLoadedLocales.getState().loaded.includes(locale)) return Promise.resolve();
  let pending = loading.get(locale);
  if (!pending) {
    const load = ON_DEMAND[`./languages/${locale}.ts`] ?? (() => Promise.resolve({}));
    pending = load().then(
      (files) => {
        merge(files);
        useLoadedLocales.setState((s) => ({ loaded: [...s.loaded, locale] }));
      },
      (error: unknown) => {
        loading.delete(locale);
        throw error;
      },
    );
    loading.set(locale, pending);
  }
  return pending;
}
