import { Suspense, type ReactNode } from 'react';
import { Navigate, type RouteObject } from 'react-router';
import { AppLayout } from '@/app/layout/AppLayout';
import { BusinessGuard } from './BusinessGuard';
import { PermissionGuard } from './PermissionGuard';
import { PlaceholderPage } from './PlaceholderPage';
import { RootRoute } from './RootRoute';
import { PosPage } from '@/pos';
import { Spinner } from '@/app/ui/Spinner';

// Pages reachable without a business.
const PUBLIC_PAGES: readonly { path: string; element: ReactNode }[] = [
  { path: '/intro', element: <PlaceholderPage name="IntroPage" /> },
  { path: '/login', element: <PlaceholderPage name="LoginPage" /> },
  { path: '/oauth/finishing', element: <PlaceholderPage name="OAuthFinishingPage" /> },
  { path: '/social-onboarding', element: <PlaceholderPage name="SocialOnboardingPage" /> },
];

// Business screens, each in the layout behind its permission guard. Path "/" is the index route.
const BUSINESS_SCREENS: readonly { path: string; element: ReactNode }[] = [
  { path: '/', element: <PlaceholderPage name="DashboardPage" /> },
  { path: '/products', element: <PlaceholderPage name="ProductsPage" /> },
  { path: '/warehouses', element: <PlaceholderPage name="WarehousesPage" /> },
  { path: '/stock', element: <PlaceholderPage name="StockPage" /> },
  { path: '/inventory', element: <PlaceholderPage name="InventoryPage" /> },
  { path: '/counterparties', element: <PlaceholderPage name="CounterpartiesPage" /> },
  { path: '/reports', element: <PlaceholderPage name="ReportsPage" /> },
  { path: '/settings', element: <PlaceholderPage name="SettingsPage" /> },
  { path: '/supplier', element: <PlaceholderPage name="SupplierPage" /> },
  { path: '/crm', element: <PlaceholderPage name="CrmPage" /> },
  { path: '/finance', element: <PlaceholderPage name="FinancePage" /> },
  { path: '/pos', element: <Suspense fallback={<Spinner className="m-8" />}><PosPage /></Suspense> },
  { path: '/expiry', element: <PlaceholderPage name="ExpiryPage" /> },
  { path: '/cargo', element: <PlaceholderPage name="CargoPage" /> },
  { path: '/orders', element: <PlaceholderPage name="OrdersPage" /> },
  { path: '/billiard', element: <PlaceholderPage name="BilliardPage" /> },
  { path: '/my-page', element: <PlaceholderPage name="MyPageEditor" /> },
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
