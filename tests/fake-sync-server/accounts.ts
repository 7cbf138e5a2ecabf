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
  // The last e-mail code sent to each address (verification or password reset).
  readonly mailedCodes = new Map<string, string>();
  // One-time social sign-in codes: an existing user's id, or a new account waiting for its business.
  private oauthCodes = new Map<string, { userId: string } | { onboarding: { name: string; email: string } }>();
  private onboardingTokens = new Map<string, { name: string; email: string }>();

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

  mailCode(email: string): string {
    const code = String(Math.floor(100000 + Math.random() * 900000));
    this.mailedCodes.set(email.toLowerCase(), code);
    return code;
  }

  // A mailed code is used up by the first check that matches it.
  takeMailedCode(email: string, code: string): boolean {
    const key = email.toLowerCase();
    if (!code || this.mailedCodes.get(key) !== code) return false;
    this.mailedCodes.delete(key);
    return true;
  }

  addOAuthCode(code: string, target: { email: string } | { onboarding: { name: string; email: string } }): void {
    if ('email' in target) {
      const user = this.findByEmail(target.email);
      if (!user) throw new Error(`no account ${target.email}`);
      this.oauthCodes.set(code, { userId: user.id });
    } else {
      this.oauthCodes.set(code, target);
    }
  }

  // The exchange answer of a code, which works once.
  exchangeOAuthCode(code: string): LoginResult | { needsOnboarding: true; onboardingToken: string; user: { id: string; name: string; email: string } } | undefined {
    const target = this.oauthCodes.get(code);
    if (!target) return undefined;
    this.oauthCodes.delete(code);
    if ('userId' in target) return this.issue(this.users.get(target.userId)!);
    const onboardingToken = `ob-${randomUUID()}`;
    this.onboardingTokens.set(onboardingToken, target.onboarding);
    return { needsOnboarding: true, onboardingToken, user: { id: randomUUID(), ...target.onboarding } };
  }

  takeOnboardingToken(token: string): { name: string; email: string } | undefined {
    const person = this.onboardingTokens.get(token);
    this.onboardingTokens.delete(token);
    return person;
  }

  revokeRefreshTokens(): void {
    this.refreshTokens.clear();
  }
}
