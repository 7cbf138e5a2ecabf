import { describe, expect, it } from 'vitest';
import { FEATURE_ROUTES, FEATURES } from '@/app/features';
import { listBusinessTypeConfigs } from '@/app/business/businessTypes';
import { ORDERS_MENU_ITEM } from '@/app/business/menuItems';
import { MENU_PERMISSIONS } from '@/app/business/menuPermissions';
import { MODULE_CATALOG } from '@/app/business/moduleCatalog';
import { ROUTE_PERMISSIONS, routeAllowed } from './permissions';

const menuEntries = [
  ...listBusinessTypeConfigs().flatMap((config) => config.menuItems.map((item) => ({ key: item.key, path: item.path }))),
  { key: ORDERS_MENU_ITEM.key, path: ORDERS_MENU_ITEM.path },
  ...MODULE_CATALOG.map((entry) => ({ key: entry.menuKey, path: entry.path })),
];

describe('route table', () => {
  it('routes each path once', () => {
    const paths = FEATURE_ROUTES.map((route) => route.path);
    expect(paths.filter((path, index) => paths.indexOf(path) !== index)).toEqual([]);
  });

  it('routes every screen a feature declares', () => {
    const routed = new Set(FEATURE_ROUTES.map((route) => route.screen));
    const declared = FEATURES.flatMap((feature) => Object.keys(feature.screens ?? {}));
    expect(declared.filter((name) => !routed.has(name))).toEqual([]);
  });

  it.each(menuEntries)('menu entry $key leads to a routed path with its permission', ({ key, path }) => {
    expect(ROUTE_PERMISSIONS).toHaveProperty([path]);
    expect(MENU_PERMISSIONS).toHaveProperty([key]);
    expect(ROUTE_PERMISSIONS[path]).toBe(MENU_PERMISSIONS[key]);
  });

  it.each(Object.keys(MENU_PERMISSIONS))('menu key %s has an entry that leads somewhere', (key) => {
    expect(menuEntries.some((entry) => entry.key === key)).toBe(true);
  });

  it.each<[string, string, (permission: string) => boolean, boolean]>([
    ['a path without an entry is refused even to a role that has everything', '/nowhere', () => true, false],
    ['a screen that needs nothing opens for a role with nothing', '/settings', () => false, true],
    ['a screen opens for its permission', '/pos', (permission) => permission === 'pos.view', true],
    ['a screen is refused without its permission', '/finance', (permission) => permission === 'pos.view', false],
  ])('%s', (_name, path, granted, allowed) => {
    expect(routeAllowed(path, granted)).toBe(allowed);
  });
});
