import { describe, expect, it } from 'vitest';
import { DICTIONARIES, loadDictionary } from './registry';
import { LOCALE_CODES } from './locales';

describe('dictionary registry', () => {
  it('holds the 13 languages in picker order', () => {
    expect(Object.keys(DICTIONARIES)).toEqual(['ru', 'en', 'kk', 'uz', 'tr', 'es', 'pt_BR', 'de', 'fr', 'ar', 'zh', 'ja', 'ko']);
    expect(LOCALE_CODES).toEqual(Object.keys(DICTIONARIES));
  });

  it('Russian and English carry the same keys, each a flat dotted key with a text', async () => {
    await Promise.all([loadDictionary('ru'), loadDictionary('en')]);
    const ru = Object.keys(DICTIONARIES.ru).sort();
    expect(Object.keys(DICTIONARIES.en).sort()).toEqual(ru);
    for (const [key, text] of Object.entries(DICTIONARIES.ru)) {
      expect(key).toMatch(/^[A-Za-z0-9_]+(\.[A-Za-z0-9_]+){0,4}$/);
      expect(typeof text).toBe('string');
    }
  });
});
