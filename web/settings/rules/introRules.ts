// Pure rules of the first-run wizard.
import type { Business } from '@/app/business/business';
import { getBusinessTypeConfig, type BusinessType } from '@/app/business/businessTypes';
import type { ModuleId } from '@/app/business/moduleCatalog';
import { LOCALES } from '@/i18n';

export const INTRO_LANGUAGES = LOCALES;
export const DEFAULT_WAREHOUSE_NAMES: readonly string[] = ['Основной склад', 'Main warehouse'];
export const INITIAL_BUSINESS_TYPE: BusinessType = 'wholesale';

export function defaultModulesOf(type: BusinessType): ModuleId[] {
  return [...getBusinessTypeConfig(type).defaultModules];
}

// A selected module is removed; any other is appended at the end.
export function toggleModule(selected: readonly ModuleId[], id: ModuleId): ModuleId[] {
  return selected.includes(id) ? selected.filter((m) => m !== id) : [...selected, id];
}

// Only the Russian and English default names follow a language change; a typed name stays.
export function followDefaultWarehouseName(current: string, defaultInLanguage: string): string {
  return DEFAULT_WAREHOUSE_NAMES.includes(current) ? defaultInLanguage : current;
}

export function buildIntroBusiness(name: string, type: BusinessType, now = new Date().toISOString()): Business {
  return {
    id: crypto.randomUUID(),
    name: name.trim(),
    type,
    currency: 'KZT',
    timezone: 'Asia/Almaty',
    address: null,
    createdAt: now,
    updatedAt: now,
  };
}
