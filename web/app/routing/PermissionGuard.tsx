import type { ReactNode } from 'react';
import { Navigate } from 'react-router';
import { useGrantedTest } from '@/app/screenKit/usePermission';
import { firstAllowedRoute, routeAllowed } from './permissions';

// Sends a user the role refuses to the first screen it allows; module switches are not looked at here.
export function PermissionGuard({ path, children }: { path: string; children: ReactNode }) {
  const granted = useGrantedTest();
  if (!routeAllowed(path, granted)) return <Navigate to={firstAllowedRoute(granted)} replace />;
  return children;
}
