// SQLite's LIKE ignores case for ASCII letters only, so Cyrillic text is also tried lower-case, upper-case and
// capitalised: "хлеб" finds "Хлеб ржаной".
export function casePatterns(query: string): string[] {
  const lower = query.toLocaleLowerCase('ru-RU');
  const capitalised = lower.charAt(0).toLocaleUpperCase('ru-RU') + lower.slice(1);
  return [...new Set([query, lower, query.toLocaleUpperCase('ru-RU'), capitalised])].map((variant) => `%${variant}%`);
}

// "(a LIKE ? OR a LIKE ? OR b LIKE ? ...)" over the columns and every pattern, with its values.
export function matchAny(columns: readonly string[], patterns: readonly string[]): { sql: string; values: string[] } {
  const terms = columns.flatMap((column) => patterns.map(() => `${column} LIKE ?`));
  return { sql: `(${terms.join(' OR ')})`, values: columns.flatMap(() => patterns) };
}
