import { LOCALE_CODES, type Locale } from './locales';

// A dictionary is one flat map from a dotted key (namespace first) to its text.
export type Dictionary = Readonly<Record<string, string>>;

// Dictionaries live in dictionaries/<locale>/<namespace>.ts, one file per language and namespace, each
// default-exporting a flat map of full keys ("nav.products": "Товары"). Every file found there is merged
// into its language here, so a feature adds its texts by adding its own namespace files; a key defined
// by two files of one language is an error.
const modules = import.meta.glob<{ default: Dictionary }>('./dictionaries/*/*.ts', { eager: true });

function buildRegistry(): Record<Locale, Dictionary> {
  const registry = Object.fromEntries(LOCALE_CODES.map((code) => [code, {} as Record<string, string>])) as Record<
    Locale,
    Record<string, string>
  >;
  const origin = new Map<string, string>();
  for (const [path, module] of Object.entries(modules)) {
    const locale = path.split('/')[2] as Locale;
    const target = registry[locale];
    if (!target) throw new Error(`Dictionary file for an unknown language: ${path}`);
    for (const [key, text] of Object.entries(module.default)) {
      const seen = origin.get(`${locale}:${key}`);
      if (seen) throw new Error(`Translation key "${key}" (${locale}) is defined in ${seen} and ${path}`);
      origin.set(`${locale}:${key}`, path);
      target[key] = text;
    }
  }
  return registry;
}

export const DICTIONARIES: Readonly<Record<Locale, Dictionary>> = buildRegistry();
