import type { GrantedTest } from '@/app/screenKit/usePermission';

// Path → the view permission its screen needs (null: none).
export const ROUTE_PERMISSIONS: Readonly<Record<string, string | null>> = {
  '/': 'dashboard.view',
  '/products': 'products.view',
  '/warehouses': 'warehouses.view',
  '/stock': 'stock.view',
  '/inventory': 'inventory.view',
  '/counterparties': 'counterparties.view',
  '/reports': 'reports.view',
  '/settings': null,
  '/supplier': 'supplier.view',
  '/crm': 'crm.view',
  '/finance': 'finance.view',
  '/pos': 'pos.view',
  '/expiry': 'expiry.view',
  '/cargo': 'cargo.view',
  '/orders': 'cargo.view',
  '/billiard': 'billiard.view',
  '/my-page': 'page.view',
};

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

export function routePermission(path: string): string | null {
  return ROUTE_PERMISSIONS[path] ?? null;
}
