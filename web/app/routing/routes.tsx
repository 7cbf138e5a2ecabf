import { Suspense, type ReactNode } from 'react';
import { Navigate, type RouteObject } from 'react-router';
import type { FeatureRoute } from '@/app/featureContract';
import { FEATURE_ROUTES, featureScreen } from '@/app/features';
import { AppLayout } from '@/app/layout/AppLayout';
import { Spinner } from '@/app/ui/Spinner';
import { BusinessGuard } from './BusinessGuard';
import { PermissionGuard } from './PermissionGuard';
import { PlaceholderPage } from './PlaceholderPage';
import { RootRoute } from './RootRoute';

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
function screenRoute({ path, screen: name }: FeatureRoute): RouteObject {
  const guarded = <PermissionGuard path={path}>{screen(name)}</PermissionGuard>;
  return path === '/' ? { index: true, element: guarded } : { path: path.slice(1), element: guarded };
}

export const appRoutes: RouteObject[] = [
  {
    path: '/',
    element: <RootRoute />,
    children: [
      // Pages reachable without a business.
      ...FEATURE_ROUTES.filter((route) => route.withoutBusiness).map((route) => ({ path: route.path, element: screen(route.screen) })),
      { path: '/setup', element: <Navigate to="/intro" replace /> },
      {
        element: (
          <BusinessGuard>
            <AppLayout />
          </BusinessGuard>
        ),
        children: FEATURE_ROUTES.filter((route) => !route.withoutBusiness).map(screenRoute),
      },
      // No screen lives at any other path.
      { path: '*', element: <Navigate to="/" replace /> },
    ],
  },
];
