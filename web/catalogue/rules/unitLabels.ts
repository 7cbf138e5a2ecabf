import { useUiStore } from '@/app/stores/useUiStore';
import { isUnitId, RUSSIAN_UNIT_SHORT_NAMES, UNIT_TRANSLATIONS, type UnitNames } from './unitTranslations';

export interface Unit {
  id: string;
  name: string;
  shortName: string;
}

function translationsOf(locale: string) {
  return (UNIT_TRANSLATIONS as Record<string, (typeof UNIT_TRANSLATIONS)['ru'] | undefined>)[locale];
}

// A built-in unit in the interface language; any other unit keeps its stored names.
export function localizeUnit(unit: Unit, locale: string = useUiStore.getState().locale): UnitNames {
  const translated = isUnitId(unit.id) ? translationsOf(locale)?.[unit.id] : undefined;
  return translated ?? { name: unit.name, shortName: unit.shortName };
}

// Takes a unit id or a stored short name; anything else is shown as it is.
export function unitShortLabel(value: string | null | undefined, locale: string = useUiStore.getState().locale): string {
  if (!value) return '';
  const id = isUnitId(value) ? value : RUSSIAN_UNIT_SHORT_NAMES[value];
  if (!id) return value;
  return translationsOf(locale)?.[id].shortName ?? value;
}
