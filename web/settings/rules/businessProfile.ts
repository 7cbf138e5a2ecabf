import type { Business } from '@/app/business/business';
import { getBusinessTypeConfig, type BusinessType } from '@/app/business/businessTypes';
import { MODULE_CATALOG, type ModuleId } from '@/app/business/moduleCatalog';

export interface BusinessProfileForm {
  name: string;
  currency: string;
  timezone: string;
  address: string;
}

export function profileFormOf(business: Business | null): BusinessProfileForm {
  return {
    name: business?.name ?? '',
    currency: business?.currency || 'KZT',
    timezone: business?.timezone || 'Asia/Almaty',
    address: business?.address ?? '',
  };
}

// The stored business with the form's values; an empty address is stored as null.
export function businessFromForm(business: Business, form: BusinessProfileForm, type: string, now: Date): Business {
  return {
    ...business,
    name: form.name.trim(),
    type,
    currency: form.currency,
    timezone: form.timezone,
    address: form.address.trim() || null,
    updatedAt: now.toISOString(),
  };
}

// The new type's default modules the business has not enabled, in the profile's order.
export function missingDefaultModules(type: BusinessType, enabled: readonly ModuleId[]): ModuleId[] {
  return getBusinessTypeConfig(type).defaultModules.filter((id) => !enabled.includes(id));
}

export function moduleCatalogLabels(modules: readonly ModuleId[]): string {
  return modules.map((id) => MODULE_CATALOG.find((entry) => entry.id === id)?.label ?? id).join(', ');
}
