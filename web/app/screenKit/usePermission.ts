import { useCallback } from 'react';
import { isGranted, useAuthStore } from '@/account/session/useAuthStore';

export type GrantedTest = (permission: string) => boolean;

// The permission rule over the current session, re-evaluated whenever the session changes.
export function useGrantedTest(): GrantedTest {
  const role = useAuthStore((s) => s.role);
  const permissions = useAuthStore((s) => s.permissions);
  const accessToken = useAuthStore((s) => s.accessToken);
  const refreshToken = useAuthStore((s) => s.refreshToken);
  const user = useAuthStore((s) => s.user);
  return useCallback<GrantedTest>(
    (permission) => isGranted({ role, permissions, accessToken, refreshToken, user }, permission),
    [role, permissions, accessToken, refreshToken, user],
  );
}

export function usePermission(permission: string): boolean {
  return useGrantedTest()(permission);
}
