import type { Locale } from '@/i18n/locales';

export const UNIT_IDS = ['unit_pcs', 'unit_kg', 'unit_g', 'unit_l', 'unit_m', 'unit_box', 'unit_pack'] as const;

export type UnitId = (typeof UNIT_IDS)[number];

export interface UnitNames {
  name: string;
  shortName: string;
}

type Row = readonly [name: string, shortName: string];
type LocaleRow = readonly [Row, Row, Row, Row, Row, Row, Row];

// Columns in the order of UNIT_IDS.
const TABLE: Readonly<Record<Locale, LocaleRow>> = {
  ru: [['Штука', 'шт'], ['Килограмм', 'кг'], ['Грамм', 'г'], ['Литр', 'л'], ['Метр', 'м'], ['Коробка', 'кор'], ['Упаковка', 'уп']],
  en: [['Piece', 'pcs'], ['Kilogram', 'kg'], ['Gram', 'g'], ['Litre', 'L'], ['Metre', 'm'], ['Box', 'box'], ['Pack', 'pack']],
  kk: [['Дана', 'дана'], ['Килограмм', 'кг'], ['Грамм', 'г'], ['Литр', 'л'], ['Метр', 'м'], ['Қорап', 'қор'], ['Қаптама', 'қапт.']],
  uz: [['Dona', 'dona'], ['Kilogramm', 'kg'], ['Gramm', 'g'], ['Litr', 'l'], ['Metr', 'm'], ['Quti', 'quti'], ['Qadoq', 'qad.']],
  tr: [['Adet', 'ad.'], ['Kilogram', 'kg'], ['Gram', 'g'], ['Litre', 'L'], ['Metre', 'm'], ['Kutu', 'kutu'], ['Paket', 'pkt.']],
  es: [['Unidad', 'ud.'], ['Kilogramo', 'kg'], ['Gramo', 'g'], ['Litro', 'L'], ['Metro', 'm'], ['Caja', 'caja'], ['Paquete', 'paq.']],
  pt_BR: [['Unidade', 'un.'], ['Quilograma', 'kg'], ['Grama', 'g'], ['Litro', 'L'], ['Metro', 'm'], ['Caixa', 'cx.'], ['Pacote', 'pct.']],
  de: [['Stück', 'Stk.'], ['Kilogramm', 'kg'], ['Gramm', 'g'], ['Liter', 'l'], ['Meter', 'm'], ['Karton', 'Ktn.'], ['Packung', 'Pkg.']],
  fr: [['Pièce', 'pce'], ['Kilogramme', 'kg'], ['Gramme', 'g'], ['Litre', 'L'], ['Mètre', 'm'], ['Boîte', 'bte'], ['Emballage', 'emb.']],
  ar: [['قطعة', 'قطعة'], ['كيلوغرام', 'كغ'], ['غرام', 'غ'], ['لتر', 'ل'], ['متر', 'م'], ['صندوق', 'صندوق'], ['عبوة', 'عبوة']],
  zh: [['件', '件'], ['千克', '千克'], ['克', '克'], ['升', 'L'], ['米', 'm'], ['箱', '箱'], ['包装', '包']],
  ja: [['個', '個'], ['キログラム', 'kg'], ['グラム', 'g'], ['リットル', 'L'], ['メートル', 'm'], ['箱', '箱'], ['パック', 'パック']],
  ko: [['개', '개'], ['킬로그램', 'kg'], ['그램', 'g'], ['리터', 'L'], ['미터', 'm'], ['상자', '상자'], ['포장', '포장']],
};

function byUnit(row: LocaleRow): Record<UnitId, UnitNames> {
  const entries = UNIT_IDS.map((id, i) => [id, { name: row[i][0], shortName: row[i][1] }] as const);
  return Object.fromEntries(entries) as Record<UnitId, UnitNames>;
}

export const UNIT_TRANSLATIONS: Readonly<Record<Locale, Readonly<Record<UnitId, UnitNames>>>> = Object.fromEntries(
  Object.entries(TABLE).map(([locale, row]) => [locale, byUnit(row)]),
) as Record<Locale, Record<UnitId, UnitNames>>;

// The seeded (Russian) short names back to their ids.
export const RUSSIAN_UNIT_SHORT_NAMES: Readonly<Record<string, UnitId>> = Object.fromEntries(
  UNIT_IDS.map((id) => [UNIT_TRANSLATIONS.ru[id].shortName, id]),
);

export function isUnitId(value: string): value is UnitId {
  return (UNIT_IDS as readonly string[]).includes(value);
}
