import type { PackagingUnit } from '@/app/business/packagingUnits';
import { parseTypedNumber } from '@/i18n';

// A package holds a whole number of at least two base units.
export function packageSizeOf(text: string): number | null {
  const size = parseTypedNumber(text);
  return size !== null && Number.isSafeInteger(size) && size >= 2 ? size : null;
}

export interface PackagingDraft {
  name: string;
  shortName: string;
  units: string;
}

export const EMPTY_PACKAGING_DRAFT: PackagingDraft = { name: '', shortName: '', units: '10' };

// The unit the add row describes, or null while it is incomplete.
export function unitFromDraft(draft: PackagingDraft, id: string): PackagingUnit | null {
  const name = draft.name.trim();
  const shortName = draft.shortName.trim();
  const defaultSize = packageSizeOf(draft.units);
  return name && shortName && defaultSize !== null ? { id, name, shortName, defaultSize } : null;
}
