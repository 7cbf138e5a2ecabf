import { Suspense, type ReactNode } from 'react';
import { Navigate, type RouteObject } from 'react-router';
import { featureScreen } from '@/app/features';
import { AppLayout } from '@/app/layout/AppLayout';
import { Spinner } from '@/app/ui/Spinner';
import { BusinessGuard } from './BusinessGuard';
import { PermissionGuard } from './PermissionGuard';
import { PlaceholderPage } from './PlaceholderPage';
import { RootRoute } from './RootRoute';

// Pages reachable without a business.
const PUBLIC_PAGES: readonly { path: string; element: ReactNode }[] = [
  { path: '/intro', element: screen('IntroPage') },
  { path: '/login', element: screen('LoginPage') },
  { path: '/oauth/finishing', element: screen('OAuthFinishingPage') },
  { path: '/social-onboarding', element: screen('SocialOnboardingPage') },
];

// The feature's lazy screen of that name, or a placeholder page while it is not built.
function screen(name: string): ReactNode {
  const Screen = featureScreen(name);
  if (!Screen) return <PlaceholderPage name={name} />;
  return (
    <Suspense fallback={<Spinner className="m-8" />}>
      <Screen />
    </Suspense>
  );
}

// Business screens, each in the layout behind its permission guard. Path "/" is the index route.
const BUSINESS_SCREENS: readonly { path: string; element: ReactNode }[] = [
  { path: '/', element: screen('DashboardPage') },
  { path: '/products', element: screen('ProductsPage') },
  { path: '/warehouses', element: screen('WarehousesPage') },
  { path: '/stock', element: screen('StockPage') },
  { path: '/inventory', element: screen('InventoryPage') },
  { path: '/counterparties', element: screen('CounterpartiesPage') },
  { path: '/reports', element: screen('ReportsPage') },
  { path: '/settings', element: screen('SettingsPage') },
  { path: '/supplier', element: screen('SupplierPage') },
  { path: '/crm', element: screen('CrmPage') },
  { path: '/finance', element: screen('FinancePage') },
  { path: '/pos', element: screen('PosPage') },
  { path: '/expiry', element: screen('ExpiryPage') },
  { path: '/cargo', element: screen('CargoPage') },
  { path: '/orders', element: screen('OrdersPage') },
  { path: '/billiard', element: screen('BilliardPage') },
  { path: '/my-page', element: screen('MyPageEditor') },
];

function screenRoute({ path, element }: { path: string; element: ReactNode }): RouteObject {
  const guarded = <PermissionGuard path={path}>{element}</PermissionGuard>;
  return path === '/' ? { index: true, element: guarded } : { path: path.slice(1), element: guarded };
}

export const appRoutes: RouteObject[] = [
  {
    path: '/',
    element: <RootRoute />,
    children: [
      ...PUBLIC_PAGES.map(({ path, element }) => ({ path, element })),
      { path: '/setup', element: <Navigate to="/intro" replace /> },
      {
        element: (
          <BusinessGuard>
            <AppLayout />
          </BusinessGuard>
        ),
        children: BUSINESS_SCREENS.map(screenRoute),
      },
      // No screen lives at any other path.
      { path: '*', element: <Navigate to="/" replace /> },
    ],
  },
];
