import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { DICTIONARIES, loadDictionary } from './registry';
import { LOCALE_CODES, type Locale } from './locales';
import { lookup } from './translate';

// The checked-in key list: key, marks, placeholders, and the languages of keys only some hold.
interface KeyEntry {
  key: string;
  marks: string;
  placeholders: string[];
  languages: Locale[];
}

function dataLines(file: string): string[] {
  return readFileSync(new URL(file, import.meta.url), 'utf8')
    .split('\n')
    .filter((line) => line.trim() !== '' && !line.startsWith('#'));
}

const OTHER_LOCALES = LOCALE_CODES.filter((code) => code !== 'ru' && code !== 'en');

const KEY_LIST: KeyEntry[] = dataLines('./dictionaryKeys.tsv').map((line) => {
  const [key = '', marks = '', placeholders = '', listed = ''] = line.split('\t');
  const named = listed.split(' ').filter(Boolean) as Locale[];
  let languages: Locale[];
  if (marks.includes('§')) languages = named;
  else if (marks.includes('‡')) languages = ['ru', 'en', ...named];
  else if (marks.includes('†')) languages = ['ru', 'en'];
  else languages = ['ru', 'en', ...OTHER_LOCALES];
  return { key, marks, placeholders: placeholders.split(' ').filter(Boolean), languages };
});

const PROJECT_KEYS = dataLines('./projectKeys.txt').map((line) => line.trim());

function expectedKeys(locale: Locale): string[] {
  const keys = KEY_LIST.filter((entry) => entry.languages.includes(locale)).map((entry) => entry.key);
  if (locale === 'ru' || locale === 'en') keys.push(...PROJECT_KEYS);
  return keys.sort();
}

await Promise.all(LOCALE_CODES.map(loadDictionary));

// Languages whose dictionary is written so far; ru and en always are.
const WRITTEN = LOCALE_CODES.filter((code) => Object.keys(DICTIONARIES[code]).length > 0);

// Asked for by code and held by no dictionary: they show the caller's default in every language.
const HELD_BY_NONE = new Set([
  'cargo.driverLogin.accessTitle',
  'cargo.driverLogin.step1',
  'cargo.driverLogin.step2',
  'cargo.driverLogin.step3',
  'crm.customerInvite.accessTitle',
  'crm.customerInvite.step1',
  'crm.customerInvite.step2',
  'crm.customerInvite.step3',
  'common.open',
  'dashboard.stats.newOrders',
  'dashboard.stats.newOrdersSub',
  'dashboard.widgets.newOrders',
  'dashboard.sync.syncing',
  'dashboard.sync.done',
  'dashboard.sync.pushFailed',
]);

const placeholdersOf = (text: string) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]).sort();

describe('the key list', () => {
  it('holds 2062 keys in 62 namespaces, each a dotted key of 1 to 5 segments', () => {
    expect(new Set(KEY_LIST.map((e) => e.key)).size).toBe(2062);
    expect(new Set(KEY_LIST.map((e) => e.key.split('.')[0])).size).toBe(62);
    for (const { key } of KEY_LIST) expect(key).toMatch(/^[A-Za-z0-9_]+(\.[A-Za-z0-9_]+){0,4}$/);
  });

  it.each([
    ['ru', 2058], ['en', 2058], ['kk', 1420], ['uz', 1420], ['tr', 1421], ['es', 1420], ['pt_BR', 1425],
    ['de', 1425], ['fr', 1418], ['ar', 1429], ['zh', 1421], ['ja', 1421], ['ko', 1425],
  ] as const)('gives "%s" %i keys', (locale, count) => {
    expect(KEY_LIST.filter((e) => e.languages.includes(locale)).length).toBe(count);
  });

  it('project additions are none of the listed keys', () => {
    const listed = new Set(KEY_LIST.map((e) => e.key));
    expect(PROJECT_KEYS.filter((key) => listed.has(key))).toEqual([]);
  });
});

describe.each(WRITTEN)('dictionary "%s"', (locale) => {
  const dictionary = DICTIONARIES[locale];

  it('holds exactly the keys its language is given', () => {
    expect(Object.keys(dictionary).sort()).toEqual(expectedKeys(locale));
  });

  it('holds plain one-line texts that are not empty', () => {
    const bad = Object.entries(dictionary).filter(
      ([, text]) => text.trim() === '' || /[\r\n]/.test(text) || /<\/?[A-Za-z][^>]*>|&[a-z]+;/.test(text),
    );
    expect(bad).toEqual([]);
  });

  it('carries the placeholders of the Russian text (of the key list where ru lacks the key), each once', () => {
    const listed = new Map(KEY_LIST.map((e) => [e.key, e.placeholders.map((p) => p.slice(1, -1)).sort()]));
    const wrong = Object.entries(dictionary).filter(([key, text]) => {
      const own = placeholdersOf(text);
      const ru = DICTIONARIES.ru[key];
      const expected = ru === undefined ? (listed.get(key) ?? []) : placeholdersOf(ru);
      return own.join() !== expected.join() || new Set(own).size !== own.length;
    });
    expect(wrong).toEqual([]);
  });
});

describe('Russian texts', () => {
  it('hold the placeholders the key list names, and the row label none', () => {
    const listed = (e: KeyEntry) => e.placeholders.map((p) => p.slice(1, -1)).sort().join();
    const wrong = KEY_LIST.filter((e) => e.key in DICTIONARIES.ru)
      .filter((e) => placeholdersOf(DICTIONARIES.ru[e.key] ?? '').join() !== listed(e))
      .map((e) => e.key);
    expect(wrong).toEqual([]);
    expect(DICTIONARIES.ru['productImport.row']).toBe('Строка');
  });
});

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

describe('keys the code asks for', () => {
  it('exist in "ru" and "en", or are among the keys no dictionary holds', () => {
    const webRoot = join(dirname(fileURLToPath(import.meta.url)), '..');
    const missing: string[] = [];
    for (const file of sourceFiles(webRoot)) {
      const source = readFileSync(file, 'utf8');
      for (const match of source.matchAll(/\b(?:t|translate)\(\s*(['"`])([A-Za-z0-9_]+(?:\.[A-Za-z0-9_]+)+)\1/g)) {
        const key = match[2]!;
        if (HELD_BY_NONE.has(key)) continue;
        if (!(key in DICTIONARIES.ru) || !(key in DICTIONARIES.en)) missing.push(`${file.slice(webRoot.length)}: ${key}`);
      }
    }
    expect(missing).toEqual([]);
  });
});

describe('fallback chain on the real dictionaries', () => {
  it.each([
    ['a key only in "ru" and "en" shown in German', 'de', 'team.title'],
    ['a key "ko" lacks', 'ko', 'login.tab.login'],
    ['a key "fr" lacks', 'fr', 'export.btn'],
  ] as const)('%s gives the English text', (_name, locale, key) => {
    expect(lookup(locale, key)).toBe(DICTIONARIES.en[key]);
  });

  it('a key only in "ru" gives the Russian text', () => {
    const en = DICTIONARIES.en as Record<string, string>;
    const saved = en['team.title']!;
    delete en['team.title'];
    try {
      expect(lookup('de', 'team.title')).toBe(DICTIONARIES.ru['team.title']);
    } finally {
      en['team.title'] = saved;
    }
  });

  it('a key no dictionary holds shows the default, or the key itself', () => {
    expect(lookup('ja', 'common.open', 'Открыть')).toBe('Открыть');
    expect(lookup('ja', 'common.open')).toBe('common.open');
  });

  it.each(WRITTEN.filter((code) => code !== 'ru' && code !== 'en'))('"%s" shows its own text for a core key', (locale) => {
    expect(lookup(locale, 'nav.products')).toBe(DICTIONARIES[locale]['nav.products']);
  });
});
