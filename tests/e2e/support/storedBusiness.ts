// A local business as the interface persists it, for starts that open straight on its dashboard.
import type { BusinessRecord } from '@/db/business';

export const storedShop: BusinessRecord = {
  id: 'b-e2e',
  name: 'Corner shop',
  type: 'retail',
  currency: 'KZT',
  timezone: 'Asia/Almaty',
  address: null,
  createdAt: '2026-01-01T00:00:00.000Z',
  updatedAt: '2026-01-01T00:00:00.000Z',
};

// Local-storage entries (key → persisted JSON) of the business store and its enabled modules.
export function storedBusinessEntries(business: BusinessRecord = storedShop, modules: string[] = ['pos']): Record<string, string> {
  return {
    'velmar-business': JSON.stringify({ state: { business, config: null }, version: 0 }),
    'velmar-modules': JSON.stringify({ state: { enabledByBusiness: { [business.id]: modules } }, version: 0 }),
  };
}

// Without a stored profile the default menu stands, plus the enabled till, settings last.
export const storedShopMenu = ['dashboard', 'products', 'warehouses', 'stock', 'inventory', 'counterparties', 'reports', 'pos', 'settings'];
