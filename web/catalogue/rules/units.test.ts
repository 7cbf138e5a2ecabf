import { describe, expect, it } from 'vitest';
import { LOCALE_CODES } from '@/i18n/locales';
import { localizeUnit, unitShortLabel } from './unitLabels';
import { UNIT_IDS, UNIT_TRANSLATIONS } from './unitTranslations';

describe('unit labels', () => {
  it.each([
    ['unit_l', 'en', 'L'],
    ['кор', 'de', 'Ktn.'],
    ['unit_kg', 'ru', 'кг'],
    ['кг', 'en', 'kg'],
    ['уп', 'kk', 'қапт.'],
    ['pcs', 'ru', 'pcs'],
    ['', 'en', ''],
    ['ящ', 'en', 'ящ'],
  ])('unitShortLabel(%j, %s) is %j', (value, locale, expected) => {
    expect(unitShortLabel(value, locale)).toBe(expected);
  });

  it.each([
    [{ id: 'unit_pcs', name: 'Штука', shortName: 'шт' }, 'en', { name: 'Piece', shortName: 'pcs' }],
    [{ id: 'unit_box', name: 'Коробка', shortName: 'кор' }, 'fr', { name: 'Boîte', shortName: 'bte' }],
    [{ id: 'unit_own', name: 'Ящик', shortName: 'ящ' }, 'en', { name: 'Ящик', shortName: 'ящ' }],
    [{ id: 'unit_pcs', name: 'Штука', shortName: 'шт' }, 'xx', { name: 'Штука', shortName: 'шт' }],
  ])('localizeUnit(%j, %s)', (unit, locale, expected) => {
    expect(localizeUnit(unit, locale)).toEqual(expected);
  });

  it('every interface language names all seven units', () => {
    for (const locale of LOCALE_CODES) {
      for (const id of UNIT_IDS) {
        expect(UNIT_TRANSLATIONS[locale][id].name, `${locale} ${id}`).not.toBe('');
        expect(UNIT_TRANSLATIONS[locale][id].shortName, `${locale} ${id}`).not.toBe('');
      }
    }
  });
});
