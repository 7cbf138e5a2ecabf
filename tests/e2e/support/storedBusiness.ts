// A local business as the interface persists it, for starts that open straight on its dashboard.
import type { BusinessRecord } from '@/db/business';

export function localBusiness(id: string, name: string): BusinessRecord {
  const at = '2026-01-01T00:00:00.000Z';
  return { id, name, type: 'retail', currency: 'KZT', timezone: 'Asia/Almaty', address: null, createdAt: at, updatedAt: at };
}

export const storedShop = localBusiness('b-e2e', 'Corner shop');

// The business store's persisted JSON.
export function businessEntry(business: BusinessRecord): string {
  return JSON.stringify({ state: { business, config: null }, version: 0 });
}

// Local-storage entries (key → persisted JSON) of the business store and its enabled modules.
export function storedBusinessEntries(business: BusinessRecord = storedShop, modules: string[] = ['pos']): Record<string, string> {
  return {
    'velmar-business': businessEntry(business),
    'velmar-modules': JSON.stringify({ state: { enabledByBusiness: { [business.id]: modules } }, version: 0 }),
  };
}

// Without a stored profile the default menu stands, plus the enabled till, settings last.
export const storedShopMenu = ['dashboard', 'products', 'warehouses', 'stock', 'inventory', 'counterparties', 'reports', 'pos', 'settings'];
