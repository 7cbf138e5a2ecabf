import type { BusinessTypeConfig } from './businessTypes';
import { MENU_PERMISSIONS } from './menuPermissions';
import { DEFAULT_MENU_ITEMS, ORDERS_MENU_ITEM, type MenuItem } from './menuItems';
import { MODULE_CATALOG, type ModuleId } from './moduleCatalog';

export interface NavInput {
  config: BusinessTypeConfig | null;
  businessType: string | null;
  enabledModules: readonly ModuleId[];
  granted: (permission: string) => boolean;
  // A team member: a role that is set and is not "owner".
  isMember: boolean;
  newOrdersCount: number;
}

export interface NavItems {
  items: MenuItem[];
  primaryItems: MenuItem[];
  focused: boolean;
  focusedItem: MenuItem | null;
}

function itemAllowed(key: string, granted: NavInput['granted']): boolean {
  const permission = MENU_PERMISSIONS[key];
  return permission === undefined || permission === null || granted(permission);
}

function moduleItems(base: readonly MenuItem[], input: NavInput): MenuItem[] {
  const taken = new Set(base.map((item) => item.key));
  const items: MenuItem[] = [];
  for (const entry of MODULE_CATALOG) {
    if (taken.has(entry.menuKey)) continue;
    if (entry.availableFor.length > 0 && !entry.availableFor.some((type) => type === input.businessType)) continue;
    const permission = MENU_PERMISSIONS[entry.menuKey];
    const grantedToMember = input.isMember && typeof permission === 'string' && input.granted(permission);
    if (!input.enabledModules.includes(entry.id) && !grantedToMember) continue;
    taken.add(entry.menuKey);
    items.push({ key: entry.menuKey, label: entry.menuLabel, icon: entry.icon, path: entry.path });
  }
  return items;
}

// The menu: the profile's items, then the module items, filtered by permission; orders before cargo; settings last.
export function buildNavItems(input: NavInput): NavItems {
  const base = input.config?.menuItems ?? DEFAULT_MENU_ITEMS;
  const items = [...base, ...moduleItems(base, input)]
    .filter((item) => itemAllowed(item.key, input.granted))
    .map((item) => ({ ...item }));

  const cargoIndex = items.findIndex((item) => item.key === 'cargo');
  if (cargoIndex >= 0 && !items.some((item) => item.key === 'orders')) {
    const orders: MenuItem = { ...ORDERS_MENU_ITEM };
    if (input.newOrdersCount > 0) orders.badge = input.newOrdersCount;
    items.splice(cargoIndex, 0, orders);
  }

  const settingsIndex = items.findIndex((item) => item.key === 'settings');
  if (settingsIndex >= 0) items.push(...items.splice(settingsIndex, 1));

  const primaryItems = items.filter((item) => item.key !== 'settings');
  const focused = primaryItems.length < 2;
  return { items, primaryItems, focused, focusedItem: focused ? (primaryItems[0] ?? null) : null };
}
