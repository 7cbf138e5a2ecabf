import type { ModuleId } from '@/app/business/moduleCatalog';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';

// Whether the current business has switched the optional module on.
export function useModuleEnabled(moduleId: ModuleId): { enabled: boolean } {
  const businessId = useBusinessStore((s) => s.business?.id ?? '');
  const enabled = useModulesStore((s) => (s.enabledByBusiness[businessId] ?? []).includes(moduleId));
  return { enabled };
}
