// The business profile and what a type change brings along.
import { businessApi } from '@/account/api/endpoints';
import { pushEnabledModules, saveEnabledModules } from '@/app/businessSettings/businessSettings';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import type { Business } from '@/app/business/business';
import type { BusinessType } from '@/app/business/businessTypes';
import type { ModuleId } from '@/app/business/moduleCatalog';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { applyAttributePresets } from '@/catalogue';
import { upsertBusiness } from '@/db/business';

// Written locally and stored first; a failure here rejects before anything is sent.
export async function saveBusinessLocally(business: Business): Promise<void> {
  await upsertBusiness(business);
  useBusinessStore.getState().setBusiness(business);
}

export async function sendBusinessProfile(business: Business): Promise<void> {
  await businessApi.updateMe({
    name: business.name,
    type: business.type,
    currency: business.currency,
    timezone: business.timezone,
    ...(business.address ? { address: business.address } : {}),
  });
}

// Saved before it resolves, so a reload right after it keeps them.
export async function enableModulesNow(businessId: string, modules: readonly ModuleId[]): Promise<void> {
  const store = useModulesStore.getState();
  const current = store.enabledByBusiness[businessId] ?? [];
  const next = [...current, ...modules.filter((id) => !current.includes(id))];
  await saveEnabledModules(businessId, next);
  store.setFromDb(businessId, next);
  pushEnabledModules(next);
}

export function applyTypePresets(businessId: string, type: BusinessType): Promise<void> {
  return applyAttributePresets(businessId, type);
}
