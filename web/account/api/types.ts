export interface LoginUser {
  id: string;
  name: string;
  email: string;
}

export interface LoginBusiness {
  id: string;
  name: string;
  type: string;
  currency: string;
  timezone: string;
}

export interface LoginResult {
  accessToken: string;
  refreshToken: string;
  user: LoginUser;
  business: LoginBusiness;
  role: string | null;
  permissions?: string[];
}

export interface RegisterRequest {
  name: string;
  email: string;
  password: string;
  businessName: string;
  businessType?: string;
}

export type RegisterAnswer = { verificationRequired: true } | LoginResult;

export interface OAuthExchangeAnswer extends Partial<LoginResult> {
  needsOnboarding?: boolean;
  onboardingToken?: string;
}

export interface BusinessMember {
  user: { id: string; name: string };
  warehouseId: string | null;
  warehouse: { id: string; name: string } | null;
}

export interface BusinessProfileUpdate {
  name: string;
  type: string;
  currency: string;
  timezone: string;
  address?: string;
}

export interface Role {
  id: string;
  name: string;
  systemKey: string | null;
  isSystem: boolean;
  permissions: string[];
  memberCount: number;
}

export interface PermissionGroup {
  key: string;
  label: string;
  permissions: Array<{ key: string; label: string }>;
}

export interface Member {
  id: string;
  user: { name: string; email: string };
  roleId: string;
  warehouseName: string | null;
  isActive: boolean;
  isSelf: boolean;
}

export interface NewMember {
  name: string;
  email: string;
  password: string;
  roleId: string;
  warehouseId?: string;
}

export interface InviteAnswer {
  code: string;
  claimed: boolean;
}

export interface DriverLocation {
  driverId: string;
  lat: number;
  lng: number;
  recordedAt: string;
}

export interface ActiveWarning {
  active: boolean;
  show: boolean;
  type: string;
  title: string;
  message: string;
  updatedAt: string;
}

export interface TermsStatus {
  needsAcceptance: boolean;
  title: string;
  body: string;
  url: string;
  version: string;
}

export interface UserUpdate {
  name?: string;
  email?: string;
  newPassword?: string;
  currentPassword?: string;
}
