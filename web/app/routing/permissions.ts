import { FEATURE_ROUTES } from '@/app/features';
import type { GrantedTest } from '@/app/screenKit/usePermission';

// Path of a business screen → the view permission it needs (null: none), as the features declare them.
export const ROUTE_PERMISSIONS: Readonly<Record<string, string | null>> = Object.fromEntries(
  FEATURE_ROUTES.filter((route) => !route.withoutBusiness).map((route) => [route.path, route.permission]),
);

// Tried in this order when a user is refused a screen; "/settings" needs nothing, so it always renders.
export const PERMISSION_FALLBACK_ROUTES: readonly { path: string; permission: string }[] = [
  { path: '/', permission: 'dashboard.view' },
  { path: '/pos', permission: 'pos.view' },
  { path: '/products', permission: 'products.view' },
  { path: '/stock', permission: 'stock.view' },
  { path: '/warehouses', permission: 'warehouses.view' },
  { path: '/counterparties', permission: 'counterparties.view' },
];

export function firstAllowedRoute(granted: GrantedTest): string {
  return PERMISSION_FALLBACK_ROUTES.find((route) => granted(route.permission))?.path ?? '/settings';
}

// Whether the role may open the screen at this path; a path without a permission entry is refused to every role.
export function routeAllowed(path: string, granted: GrantedTest): boolean {
  const permission = ROUTE_PERMISSIONS[path];
  if (permission === undefined) return false;
  return permission === null || granted(permission);
}
