import { randomUUID } from 'node:crypto';
import { OperationLog } from './opLog';

export interface FakeBusiness {
  id: string;
  name: string;
  type: string;
  currency: string;
  timezone: string;
  modules: string[];
  blocked: boolean;
  log: OperationLog;
}

export interface FakeUser {
  id: string;
  name: string;
  email: string;
  password: string;
  businessId: string;
  role: string;
  permissions: string[];
  verified: boolean;
}

export interface LoginResult {
  accessToken: string;
  refreshToken: string;
  user: { id: string; name: string; email: string };
  business: { id: string; name: string; type: string; currency: string; timezone: string };
  role: string;
  permissions: string[];
}

export interface NewAccount {
  email: string;
  password: string;
  name?: string;
  businessName?: string;
  businessType?: string;
  businessId?: string;
  verified?: boolean;
}

// Users, businesses and tokens of the fake server, all in memory.
export class Accounts {
  readonly businesses = new Map<string, FakeBusiness>();
  readonly users = new Map<string, FakeUser>();
  private accessTokens = new Map<string, string>();
  private refreshTokens = new Map<string, string>();

  create(account: NewAccount): { user: FakeUser; business: FakeBusiness } {
    const businessId = account.businessId ?? randomUUID();
    const business = this.businesses.get(businessId) ?? {
      id: businessId,
      name: account.businessName ?? 'Test business',
      type: account.businessType ?? 'retail',
      currency: 'KZT',
      timezone: 'Asia/Almaty',
      modules: [],
      blocked: false,
      log: new OperationLog(),
    };
    this.businesses.set(businessId, business);
    const user: FakeUser = {
      id: randomUUID(),
      name: account.name ?? account.email.split('@')[0],
      email: account.email.toLowerCase(),
      password: account.password,
      businessId,
      role: 'owner',
      permissions: [],
      verified: account.verified ?? true,
    };
    this.users.set(user.id, user);
    return { user, business };
  }

  findByEmail(email: string): FakeUser | undefined {
    return [...this.users.values()].find((user) => user.email === email.toLowerCase());
  }

  issue(user: FakeUser): LoginResult {
    const accessToken = `at-${randomUUID()}`;
    const refreshToken = `rt-${randomUUID()}`;
    this.accessTokens.set(accessToken, user.id);
    this.refreshTokens.set(refreshToken, user.id);
    const business = this.businesses.get(user.businessId)!;
    return {
      accessToken,
      refreshToken,
      user: { id: user.id, name: user.name, email: user.email },
      business: { id: business.id, name: business.name, type: business.type, currency: business.currency, timezone: business.timezone },
      role: user.role,
      permissions: user.permissions,
    };
  }

  // Rotates the refresh token, as the real server does; an unknown or used one gives nothing.
  refresh(refreshToken: string): LoginResult | undefined {
    const userId = this.refreshTokens.get(refreshToken);
    if (!userId) return undefined;
    this.refreshTokens.delete(refreshToken);
    return this.issue(this.users.get(userId)!);
  }

  userOfAccessToken(token: string | undefined): FakeUser | undefined {
    const userId = token ? this.accessTokens.get(token) : undefined;
    return userId ? this.users.get(userId) : undefined;
  }

  // Every access token stops working; refresh tokens stay valid.
  expireAccessTokens(): void {
    this.accessTokens.clear();
  }

  revokeRefreshTokens(): void {
    this.refreshTokens.clear();
  }
}
