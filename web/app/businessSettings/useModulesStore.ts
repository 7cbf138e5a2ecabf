import { createPersistedStore } from '@/app/storage/createPersistedStore';
import type { ModuleId } from '@/app/business/moduleCatalog';
import { pushEnabledModules, saveEnabledModules } from '@/app/businessSettings/businessSettings';

export interface ModulesState {
  enabledByBusiness: Record<string, ModuleId[]>;
  enableModule: (businessId: string, moduleId: ModuleId) => void;
  disableModule: (businessId: string, moduleId: ModuleId) => void;
  isEnabled: (businessId: string, moduleId: ModuleId) => boolean;
  initDefaults: (businessId: string, modules: readonly ModuleId[]) => void;
  setFromDb: (businessId: string, modules: readonly ModuleId[]) => void;
}

// Saved locally and sent to the server in the background; the store already holds the new list.
function saveAndSend(businessId: string, modules: ModuleId[]): void {
  saveEnabledModules(businessId, modules).catch((error: unknown) => console.warn('Could not save modules:', error));
  pushEnabledModules(modules);
}

export const useModulesStore = createPersistedStore<ModulesState>(
  'velmar-modules',
  (set, get) => {
    const replace = (businessId: string, modules: ModuleId[]) =>
      set({ enabledByBusiness: { ...get().enabledByBusiness, [businessId]: modules } });
    return {
      enabledByBusiness: {},
      enableModule: (businessId, moduleId) => {
        const current = get().enabledByBusiness[businessId] ?? [];
        if (current.includes(moduleId)) return;
        const next = [...current, moduleId];
        replace(businessId, next);
        saveAndSend(businessId, next);
      },
      disableModule: (businessId, moduleId) => {
        const next = (get().enabledByBusiness[businessId] ?? []).filter((id) => id !== moduleId);
        replace(businessId, next);
        saveAndSend(businessId, next);
      },
      isEnabled: (businessId, moduleId) => (get().enabledByBusiness[businessId] ?? []).includes(moduleId),
      initDefaults: (businessId, modules) => {
        if (get().enabledByBusiness[businessId] === undefined) replace(businessId, [...modules]);
      },
      setFromDb: (businessId, modules) => replace(businessId, [...modules]),
    };
  },
  {
    merge: (persisted, current) => {
      const stored = (persisted ?? {}) as Partial<ModulesState>;
      const lists = stored.enabledByBusiness;
      return typeof lists === 'object' && lists !== null ? { ...current, enabledByBusiness: lists } : current;
    },
  },
);
