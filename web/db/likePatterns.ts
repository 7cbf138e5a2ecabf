// SQLite's LIKE folds the case of ASCII letters only, so the typed text is also tried in the case forms other
// letters are stored in: lower, upper, capitalised and each word capitalised, by Russian (Cyrillic, Kazakh) and
// by Turkish rules (i/İ, ı/I). "хлеб" finds "Хлеб ржаной", "istanbul" finds "İstanbul".
const CASE_LOCALES = ['ru-RU', 'tr-TR'] as const;

const capitalise = (word: string, locale: string) => word.charAt(0).toLocaleUpperCase(locale) + word.slice(1);

function caseVariants(text: string): string[] {
  const variants = new Set([text]);
  for (const locale of CASE_LOCALES) {
    const lower = text.toLocaleLowerCase(locale);
    variants.add(lower);
    variants.add(text.toLocaleUpperCase(locale));
    variants.add(capitalise(lower, locale));
    variants.add(lower.split(' ').map((word) => capitalise(word, locale)).join(' '));
  }
  return [...variants];
}

// Typed "%", "_" and "\" stand for themselves (the patterns go with ESCAPE '\').
function escapeLike(text: string): string {
  return text.replace(/[\\%_]/g, (c) => `\\${c}`);
}

// LIKE patterns that find the text anywhere in a value, in every case form; used through matchAny.
export function casePatterns(query: string): string[] {
  return caseVariants(query).map((variant) => `%${escapeLike(variant)}%`);
}

// "(a LIKE ? ESCAPE '\' OR ...)" over the columns and every pattern, with its values.
export function matchAny(columns: readonly string[], patterns: readonly string[]): { sql: string; values: string[] } {
  const terms = columns.flatMap((column) => patterns.map(() => `${column} LIKE ? ESCAPE '\\'`));
  return { sql: `(${terms.join(' OR ')})`, values: columns.flatMap(() => patterns) };
}

// The WHERE term and values that find the typed text in any of the columns.
export function textSearch(columns: readonly string[], text: string): { sql: string; values: string[] } {
  return matchAny(columns, casePatterns(text.trim()));
}
