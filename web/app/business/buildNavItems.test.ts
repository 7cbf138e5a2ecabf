import { describe, expect, it } from 'vitest';
import { isGranted } from '@/account/session/useAuthStore';
import { buildNavItems, type NavInput } from './buildNavItems';
import { getBusinessTypeConfig, listBusinessTypeConfigs } from './businessTypes';
import type { ModuleId } from './moduleCatalog';

interface Case {
  type: string | null;
  modules?: ModuleId[];
  role?: string | null;
  permissions?: string[];
  newOrders?: number;
  noProfile?: boolean;
}

function menu({ type, modules = [], role = null, permissions = [], newOrders = 0, noProfile = false }: Case) {
  const session = { role, permissions, accessToken: role === null ? null : 'token', refreshToken: null, user: null };
  const input: NavInput = {
    config: noProfile ? null : getBusinessTypeConfig(type),
    businessType: type,
    enabledModules: modules,
    granted: (p) => isGranted(session, p),
    isMember: role !== null && role !== 'owner',
    newOrdersCount: newOrders,
  };
  return buildNavItems(input);
}

describe('menu', () => {
  it.each<[string, Case, string[]]>([
    ['retail with pos', { type: 'retail', modules: ['pos'] },
      ['dashboard', 'products', 'warehouses', 'stock', 'inventory', 'counterparties', 'reports', 'pos', 'settings']],
    ['cargo with cargo', { type: 'cargo', modules: ['cargo'] },
      ['dashboard', 'products', 'warehouses', 'stock', 'inventory', 'reports', 'orders', 'cargo', 'settings']],
    ['tax alone gives one finance item', { type: 'retail', modules: ['tax'] },
      ['dashboard', 'products', 'warehouses', 'stock', 'inventory', 'counterparties', 'reports', 'finance', 'settings']],
    ['member with pos and crm sees the module items the role grants', { type: 'retail', role: 'cashier', permissions: ['pos.view', 'crm.view'] },
      ['crm', 'pos', 'settings']],
    ['member with pos only', { type: 'retail', role: 'cashier', permissions: ['pos.view'] }, ['pos', 'settings']],
    ['viewer with nothing', { type: 'retail', role: 'viewer' }, ['settings']],
    ['owner sees only enabled modules', { type: 'retail', role: 'owner', modules: ['crm'] },
      ['dashboard', 'products', 'warehouses', 'stock', 'inventory', 'counterparties', 'reports', 'crm', 'settings']],
    ['no stored profile gives the default menu', { type: 'cargo', noProfile: true },
      ['dashboard', 'products', 'warehouses', 'stock', 'inventory', 'counterparties', 'reports', 'settings']],
  ])('%s', (_name, input, keys) => {
    expect(menu(input).items.map((item) => item.key)).toEqual(keys);
  });

  it('tax alone: label, path and icon of the finance item', () => {
    expect(menu({ type: 'retail', modules: ['tax'] }).items.find((i) => i.key === 'finance')).toEqual({
      key: 'finance', label: 'Финансы', icon: 'Receipt', path: '/finance',
    });
  });

  it('the catalogue order decides which shared entry stays', () => {
    const item = menu({ type: 'retail', modules: ['online_shop', 'business_page'] }).items.find((i) => i.key === 'mypage');
    expect(item?.icon).toBe('Globe');
  });

  it.each([[3, 3], [0, undefined]])('cargo with %d new orders: orders before cargo, badge %s', (count, badge) => {
    const { items } = menu({ type: 'cargo', modules: ['cargo'], newOrders: count });
    const orders = items.findIndex((i) => i.key === 'orders');
    expect(items[orders + 1].key).toBe('cargo');
    expect(items[orders].badge).toBe(badge);
    expect(items[orders].path).toBe('/orders');
  });

  it.each<[string, Case, boolean, string | null]>([
    ['a single-permission member is focused on that item', { type: 'retail', role: 'cashier', permissions: ['pos.view'] }, true, 'pos'],
    ['two primary items are not focused', { type: 'retail', role: 'cashier', permissions: ['pos.view', 'crm.view'] }, false, null],
    ['a member with nothing is focused on nothing', { type: 'retail', role: 'viewer' }, true, null],
  ])('%s', (_name, input, focused, key) => {
    const nav = menu(input);
    expect(nav.focused).toBe(focused);
    expect(nav.focusedItem?.key ?? null).toBe(key);
    expect(nav.primaryItems.some((i) => i.key === 'settings')).toBe(false);
  });
});

describe('business types', () => {
  it('lists the eight profiles in picker order; an unknown type gives retail', () => {
    expect(listBusinessTypeConfigs().map((c) => c.type)).toEqual(
      ['wholesale', 'retail', 'pharmacy', 'auto_parts', 'food', 'cafe', 'production', 'cargo']);
    expect(getBusinessTypeConfig('bakery').type).toBe('retail');
    expect(getBusinessTypeConfig(undefined).type).toBe('retail');
  });

  it('the pharmacy menu keeps the products key with its own icon', () => {
    const products = getBusinessTypeConfig('pharmacy').menuItems.find((i) => i.key === 'products');
    expect(products).toMatchObject({ label: 'Препараты', icon: 'Pill', path: '/products' });
  });
});
