import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { MODULE_CATALOG, type ModuleId } from '@/app/business/moduleCatalog';
import { useBusinessStore } from '@/app/stores/useBusinessStore';

// The catalogue entries offered to the business's type, in catalogue order, each with its switch.
export function useModulesSection() {
  const business = useBusinessStore((s) => s.business);
  const enabled = useModulesStore((s) => (business ? s.enabledByBusiness[business.id] : undefined)) ?? [];
  const entries = MODULE_CATALOG.filter((entry) => entry.availableFor.length === 0 || (business !== null && (entry.availableFor as readonly string[]).includes(business.type)));
  return {
    entries,
    isEnabled: (id: ModuleId) => enabled.includes(id),
    toggle: (id: ModuleId, on: boolean) => {
      if (!business) return;
      const store = useModulesStore.getState();
      if (on) store.enableModule(business.id, id);
      else store.disableModule(business.id, id);
    },
  };
}
