import { runInWriteScope } from '@/account/sync';
import type { Business } from '@/app/business/business';
import { ensureBusinessSettingsTable, saveEnabledModules } from '@/app/businessSettings/businessSettings';
import type { BusinessType } from '@/app/business/businessTypes';
import type { ModuleId } from '@/app/business/moduleCatalog';
import { applyAttributePresets } from '@/catalogue';
import { whenDbReady } from '@/app/stores/useDbReadyStore';
import { upsertBusiness } from '@/db/business';
import { createWarehouse } from '@/stock';
import { buildIntroBusiness } from '../rules/introRules';

export interface IntroSetup {
  businessName: string;
  businessType: BusinessType;
  modules: readonly ModuleId[];
  // Null: no warehouse (skipped, or a name of blanks only).
  warehouse: { name: string; address: string } | null;
}

// The business, its settings, presets and first warehouse in one transaction: a failure leaves nothing.
export async function writeIntroSetup(setup: IntroSetup): Promise<Business> {
  const business = buildIntroBusiness(setup.businessName, setup.businessType);
  // On a fresh start the migrations may still be running.
  await whenDbReady();
  await ensureBusinessSettingsTable();
  await runInWriteScope(undefined, async (scope) => {
    await upsertBusiness(business, scope.tx);
    const warehouseName = setup.warehouse?.name.trim() ?? '';
    if (setup.warehouse && warehouseName !== '') {
      const address = setup.warehouse.address.trim();
      await createWarehouse({ businessId: business.id, name: warehouseName, address: address || null, isActive: true }, scope);
    }
    await saveEnabledModules(business.id, setup.modules, scope.tx);
    await applyAttributePresets(business.id, setup.businessType, scope);
  });
  return business;
}
