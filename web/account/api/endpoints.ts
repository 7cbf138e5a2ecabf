import { apiClient } from './apiClient';
import type {
  ActiveWarning,
  BusinessMember,
  BusinessProfileUpdate,
  DriverLocation,
  InviteAnswer,
  LoginResult,
  Member,
  NewMember,
  OAuthExchangeAnswer,
  PermissionGroup,
  RegisterAnswer,
  RegisterRequest,
  Role,
  TermsStatus,
  UserUpdate,
} from './types';

// One object per server area; each method returns the apiClient answer.

export const authApi = {
  register: (body: RegisterRequest) =>
    apiClient.post<RegisterAnswer>('/auth/register', { ...body, businessType: body.businessType ?? 'retail' }),
  login: (email: string, password: string) => apiClient.post<LoginResult>('/auth/login', { email, password }),
  verifyEmail: (email: string, code: string) => apiClient.post('/auth/verify-email', { email, code }),
  forgotPassword: (email: string) => apiClient.post('/auth/forgot-password', { email }),
  resetPassword: (email: string, code: string, password: string) =>
    apiClient.post('/auth/reset-password', { email, code, password }),
  resendVerification: (email: string) => apiClient.post('/auth/resend-verification', { email }),
  logout: (refreshToken: string) => apiClient.post('/auth/logout', { refreshToken }),
  me: () => apiClient.get('/auth/me'),
  oauthExchange: (code: string) => apiClient.post<OAuthExchangeAnswer>('/auth/oauth/exchange', { code }),
  oauthSetupBusiness: (onboardingToken: string, businessName: string, businessType: string) =>
    apiClient.post<LoginResult>('/auth/oauth/setup-business', { onboardingToken, businessName, businessType }),
};

export const businessApi = {
  getMe: () => apiClient.get<{ members: BusinessMember[] }>('/businesses/me'),
  updateMe: ({ address, ...rest }: BusinessProfileUpdate) =>
    apiClient.patch('/businesses/me', address ? { ...rest, address } : rest),
  getModules: () => apiClient.get<{ modules?: string[] }>('/businesses/me/modules'),
  updateModules: (modules: string[]) => apiClient.patch('/businesses/me/modules', { modules }),
  getPackagingSettings: () => apiClient.get('/businesses/me/packaging-settings'),
  updatePackagingSettings: (enabled: boolean, units: unknown[]) =>
    apiClient.patch('/businesses/me/packaging-settings', { enabled, units }),
  addMember: (member: Record<string, unknown>) => apiClient.post('/businesses/me/members', member),
  updateMember: (id: string, role: string) =>
    apiClient.patch(`/businesses/me/members/${encodeURIComponent(id)}`, { role }),
  removeMember: (id: string) => apiClient.delete(`/businesses/me/members/${encodeURIComponent(id)}`),
};

export const businessPageApi = {
  get: () => apiClient.get('/businesses/me/page'),
  templates: () => apiClient.get('/businesses/me/page/templates'),
  save: (page: Record<string, unknown>) => apiClient.put('/businesses/me/page', page),
  slugAvailability: (slug: string) =>
    apiClient.get<{ available: boolean; reason?: string }>(
      `/businesses/me/page/slug-availability?slug=${encodeURIComponent(slug)}`,
    ),
  requestCustom: (body: { options: unknown; description: string; contact?: string }) =>
    apiClient.post('/businesses/me/page/custom-request', body),
  customRequestStatus: () => apiClient.get('/businesses/me/page/custom-request'),
  shopOrders: () => apiClient.get<unknown>('/cargo/orders', { params: { source: 'shop' } }),
};

export const analyticsApi = {
  sendEvents: (events: unknown[]) => apiClient.post('/analytics/events', { events }),
};

export const contentApi = {
  news: (limit = 20) => apiClient.get<unknown[]>(`/content/news?limit=${limit}`),
  featured: () => apiClient.get<unknown[]>('/content/featured'),
};

export const usersApi = {
  me: () => apiClient.get('/users/me'),
  updateMe: (changes: UserUpdate) => apiClient.patch<{ name: string; email: string }>('/users/me', changes),
  deleteMe: (password?: string) => apiClient.delete('/users/me', { data: password ? { password } : {} }),
};

export const rolesApi = {
  list: () => apiClient.get<Role[]>('/roles'),
  permissions: () => apiClient.get<PermissionGroup[]>('/roles/permissions'),
  create: (name: string, permissions: string[]) => apiClient.post('/roles', { name, permissions }),
  update: (id: string, changes: { name?: string; permissions: string[] }) =>
    apiClient.patch(`/roles/${encodeURIComponent(id)}`, changes),
  remove: (id: string) => apiClient.delete(`/roles/${encodeURIComponent(id)}`),
};

export const membersApi = {
  list: () => apiClient.get<Member[]>('/members'),
  create: (member: NewMember) => apiClient.post('/members', member),
  update: (id: string, changes: { isActive: boolean } | { roleId: string }) =>
    apiClient.patch(`/members/${encodeURIComponent(id)}`, changes),
  remove: (id: string) => apiClient.delete(`/members/${encodeURIComponent(id)}`),
};

export const driverAdminApi = {
  invites: () => apiClient.get('/driver-admin/invites'),
  createInvite: (driverId: string, regenerate = false) =>
    apiClient.post<InviteAnswer>('/driver-admin/invites', { driverId, regenerate }),
  revokeInvite: (id: string) => apiClient.post(`/driver-admin/invites/${encodeURIComponent(id)}/revoke`, {}),
  locations: () => apiClient.get<DriverLocation[]>('/driver-admin/locations'),
  driverLocations: (driverId: string, limit = 100) =>
    apiClient.get<DriverLocation[]>(`/driver-admin/locations/${encodeURIComponent(driverId)}?limit=${limit}`),
};

export const customerAdminApi = {
  invites: () => apiClient.get('/customer-admin/invites'),
  createInvite: (clientId: string, regenerate = false) =>
    apiClient.post<InviteAnswer>('/customer-admin/invites', { clientId, regenerate }),
  revokeInvite: (id: string) => apiClient.post(`/customer-admin/invites/${encodeURIComponent(id)}/revoke`, {}),
};

export const notificationsApi = {
  registerToken: (token: string, platform: string, deviceId: string) =>
    apiClient.post('/notifications/token', { token, platform, deviceId }),
  removeToken: (token: string) => apiClient.delete('/notifications/token', { data: { token } }),
};

export const warningsApi = {
  active: () => apiClient.get<ActiveWarning>('/warnings/active'),
};

export const legalApi = {
  termsStatus: () => apiClient.get<TermsStatus>('/legal/terms/status'),
  acceptTerms: (version: string) => apiClient.post('/legal/terms/accept', { version }),
};
