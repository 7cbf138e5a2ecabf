import { useCallback } from 'react';
import type { ModuleId } from '@/app/business/moduleCatalog';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';

const NONE: readonly ModuleId[] = [];

// The modules the business has on, and a test for one.
export function useEnabledModules(businessId: string): { modules: readonly ModuleId[]; moduleOn: (module: ModuleId) => boolean } {
  const modules = useModulesStore((s) => s.enabledByBusiness[businessId] ?? NONE);
  const moduleOn = useCallback((module: ModuleId) => modules.includes(module), [modules]);
  return { modules, moduleOn };
}
