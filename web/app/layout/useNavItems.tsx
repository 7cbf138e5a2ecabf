import { createContext, useContext, useMemo, type ReactNode } from 'react';
import { useNewOrdersCount } from '@/cargo';
import { useGrantedTest } from '@/app/screenKit/usePermission';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { buildNavItems, type NavItems } from '@/app/business/buildNavItems';
import type { ModuleId } from '@/app/business/moduleCatalog';

const NO_MODULES: readonly ModuleId[] = [];

function useComputedNavItems(): NavItems {
  const config = useBusinessStore((s) => s.config);
  const business = useBusinessStore((s) => s.business);
  const enabledModules = useModulesStore((s) => (business ? s.enabledByBusiness[business.id] : undefined) ?? NO_MODULES);
  const role = useAuthStore((s) => s.role);
  const granted = useGrantedTest();
  const newOrdersCount = useNewOrdersCount() ?? 0;
  const businessType = business?.type ?? null;
  return useMemo(
    () => buildNavItems({ config, businessType, enabledModules, granted, isMember: role !== null && role !== 'owner', newOrdersCount }),
    [config, businessType, enabledModules, granted, role, newOrdersCount],
  );
}

const NavItemsContext = createContext<NavItems | null>(null);

// The layout computes the menu once and every part of its chrome reads the same result.
export function NavItemsProvider({ children }: { children: ReactNode }) {
  const items = useComputedNavItems();
  return <NavItemsContext.Provider value={items}>{children}</NavItemsContext.Provider>;
}

export function useNavItems(): NavItems {
  const provided = useContext(NavItemsContext);
  if (!provided) throw new Error('useNavItems is used outside NavItemsProvider');
  return provided;
}
