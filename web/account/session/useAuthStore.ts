import { createPersistedStore } from '@/app/storage/createPersistedStore';

export interface AuthUser {
  id: string;
  name: string;
  email: string;
}

// The account's business as the sign-in answer describes it.
export interface AuthBusiness {
  id: string;
  name: string;
  type?: string;
  currency?: string;
  timezone?: string;
}

export interface AuthSession {
  accessToken: string | null;
  refreshToken: string | null;
  user: AuthUser | null;
  business: AuthBusiness | null;
  role: string | null;
  permissions?: string[];
}

export interface AuthState {
  // Memory only: its presence is what "signed in" means.
  accessToken: string | null;
  refreshToken: string | null;
  user: AuthUser | null;
  business: AuthBusiness | null;
  role: string | null;
  permissions: string[];
  // Memory only: true once the stored entry has been read.
  hasHydrated: boolean;
  // This installation's sync identity, made once and kept through every sign-out.
  deviceId: string;
  setAuth: (session: AuthSession) => void;
  setTokens: (accessToken: string | null, refreshToken: string | null, permissions?: string[]) => void;
  setUser: (user: AuthUser | null) => void;
  setHasHydrated: (flag: boolean) => void;
  clearAuth: () => void;
  isAuthenticated: () => boolean;
  hasPermission: (permission: string) => boolean;
}

type PersistedAuth = Pick<AuthState, 'refreshToken' | 'user' | 'business' | 'role' | 'permissions' | 'deviceId'>;

export const useAuthStore = createPersistedStore<AuthState, PersistedAuth>(
  'velmar-auth',
  (set, get) => ({
    accessToken: null,
    refreshToken: null,
    user: null,
    business: null,
    role: null,
    permissions: [],
    hasHydrated: false,
    deviceId: crypto.randomUUID(),
    setAuth: ({ accessToken, refreshToken, user, business, role, permissions }) =>
      set({ accessToken, refreshToken, user, business, role, permissions: permissions ?? [] }),
    setTokens: (accessToken, refreshToken, permissions) =>
      set(permissions === undefined ? { accessToken, refreshToken } : { accessToken, refreshToken, permissions }),
    setUser: (user) => set({ user }),
    setHasHydrated: (flag) => set({ hasHydrated: flag }),
    clearAuth: () =>
      set({ accessToken: null, refreshToken: null, user: null, business: null, role: null, permissions: [] }),
    isAuthenticated: () => get().accessToken !== null,
    hasPermission: (permission) => isGranted(get(), permission),
  }),
  {
    partialize: ({ refreshToken, user, business, role, permissions, deviceId }): PersistedAuth => ({
      refreshToken,
      user,
      business,
      role,
      permissions,
      deviceId,
    }),
    merge: (persisted, current) => {
      const stored = (persisted ?? {}) as Partial<PersistedAuth>;
      const merged = { ...current, ...stored };
      // A stored entry without a usable id keeps the one made at creation.
      if (typeof stored.deviceId !== 'string' || stored.deviceId === '') merged.deviceId = current.deviceId;
      if (!Array.isArray(merged.permissions)) merged.permissions = [];
      return merged;
    },
    // Loading always ends hydrated, even when reading the entry failed, since the auth gate waits for it.
    onRehydrateStorage: () => (state) => {
      if (state) state.setHasHydrated(true);
      else queueMicrotask(() => useAuthStore.getState().setHasHydrated(true));
    },
  },
);

// A member signed in with no role gets nothing; local use (no one signed in) and the owner get everything.
export function isGranted(
  session: Pick<AuthState, 'role' | 'permissions' | 'accessToken' | 'refreshToken' | 'user'>,
  permission: string,
): boolean {
  if (session.role === 'owner') return true;
  if (session.role === null) return !hasAccountSession(session);
  return session.permissions.includes(permission);
}

function hasAccountSession(session: Pick<AuthState, 'accessToken' | 'refreshToken' | 'user'>): boolean {
  return session.accessToken !== null || session.refreshToken !== null || session.user !== null;
}
