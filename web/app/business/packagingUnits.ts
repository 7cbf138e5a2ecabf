import type { Locale } from '@/i18n/locales';

export interface PackagingUnit {
  id: string;
  name: string;
  shortName: string;
  // Whole number of base units in one package.
  defaultSize: number;
}

export const DEFAULT_PACKAGING_UNITS: readonly PackagingUnit[] = [
  { id: 'pack', name: 'Упаковка', shortName: 'уп.', defaultSize: 10 },
  { id: 'box', name: 'Коробка', shortName: 'кор.', defaultSize: 24 },
  { id: 'set', name: 'Набор', shortName: 'наб.', defaultSize: 2 },
  { id: 'pallet', name: 'Палета', shortName: 'пал.', defaultSize: 100 },
];

type BuiltInUnitId = 'pack' | 'box' | 'set' | 'pallet';
type UnitNames = Record<BuiltInUnitId, readonly [name: string, shortName: string]>;

export const PACKAGING_UNIT_LOCALES: Readonly<Record<Locale, UnitNames>> = {
  ru: { pack: ['Упаковка', 'уп.'], box: ['Коробка', 'кор.'], set: ['Набор', 'наб.'], pallet: ['Палета', 'пал.'] },
  en: { pack: ['Pack', 'pack'], box: ['Box', 'box'], set: ['Set', 'set'], pallet: ['Pallet', 'plt.'] },
  kk: { pack: ['Қаптама', 'қап.'], box: ['Қорап', 'қор.'], set: ['Жинақ', 'жин.'], pallet: ['Паллет', 'пал.'] },
  uz: { pack: ['Qadoq', 'qad.'], box: ['Quti', 'quti'], set: ['Toʻplam', 'toʻpl.'], pallet: ['Pallet', 'pal.'] },
  tr: { pack: ['Paket', 'pkt.'], box: ['Kutu', 'kutu'], set: ['Set', 'set'], pallet: ['Palet', 'plt.'] },
  es: { pack: ['Paquete', 'paq.'], box: ['Caja', 'caja'], set: ['Juego', 'jgo.'], pallet: ['Palé', 'pal.'] },
  pt_BR: { pack: ['Pacote', 'pct.'], box: ['Caixa', 'cx.'], set: ['Conjunto', 'conj.'], pallet: ['Palete', 'pal.'] },
  de: { pack: ['Packung', 'Pkg.'], box: ['Karton', 'Ktn.'], set: ['Set', 'Set'], pallet: ['Palette', 'Pal.'] },
  fr: { pack: ['Paquet', 'paq.'], box: ['Boîte', 'bte'], set: ['Lot', 'lot'], pallet: ['Palette', 'pal.'] },
  ar: { pack: ['عبوة', 'عب.'], box: ['صندوق', 'صن.'], set: ['مجموعة', 'مج.'], pallet: ['منصة', 'منص.'] },
  zh: { pack: ['包装', '包'], box: ['箱', '箱'], set: ['套装', '套'], pallet: ['托盘', '托'] },
  ja: { pack: ['パック', 'パック'], box: ['箱', '箱'], set: ['セット', 'セット'], pallet: ['パレット', 'パレット'] },
  ko: { pack: ['포장', '포장'], box: ['상자', '상자'], set: ['세트', '세트'], pallet: ['팔레트', '팔레트'] },
};

function isBuiltInUnitId(id: string): id is BuiltInUnitId {
  return id === 'pack' || id === 'box' || id === 'set' || id === 'pallet';
}

// Built-in units are shown in the interface language whatever names were stored; the business's own keep theirs.
export function localizeBuiltInUnit(unit: PackagingUnit, locale: string): PackagingUnit {
  const names = (PACKAGING_UNIT_LOCALES as Record<string, UnitNames | undefined>)[locale];
  if (!names || !isBuiltInUnitId(unit.id)) return unit;
  const [name, shortName] = names[unit.id];
  return { ...unit, name, shortName };
}
