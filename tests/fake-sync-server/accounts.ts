import { randomUUID } from 'node:crypto';
import { OperationLog } from './opLog';
import { Team } from './team';

export interface FakeBusiness {
  id: string;
  name: string;
  type: string;
  currency: string;
  timezone: string;
  modules: string[];
  blocked: boolean;
  log: OperationLog;
  team: Team;
}

export interface FakeUser {
  id: string;
  name: string;
  email: string;
  password: string;
  // Signs in through a social provider only: its account deletion asks for no password.
  passwordless: boolean;
  businessId: string;
  verified: boolean;
}

export interface LoginResult {
  accessToken: string;
  refreshToken: string;
  user: { id: string; name: string; email: string };
  business: { id: string; name: string; type: string; currency: string; timezone: string };
  role: string | null;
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
  // The new member's role: a system key or a role id (default "owner").
  role?: string;
  warehouseId?: string | null;
  passwordless?: boolean;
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
      team: new Team(),
    };
    this.businesses.set(businessId, business);
    const user: FakeUser = {
      id: randomUUID(),
      name: account.name ?? account.email.split('@')[0],
      email: account.email.toLowerCase(),
      password: account.password,
      passwordless: account.passwordless ?? false,
      businessId,
      verified: account.verified ?? true,
    };
    this.users.set(user.id, user);
    business.team.join(user.id, account.role ?? 'owner', account.warehouseId ?? null);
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
      ...business.team.sessionRole(user.id),
    };
  }

  // Rotates the refresh token, as the real server does; an unknown or used one gives nothing.
  refresh(refreshToken: string): LoginResult | undefined {
    const userId = this.refreshTokens.get(refreshToken);
    const user = userId ? this.users.get(userId) : undefined;
    if (!user || this.isDeactivated(user)) return undefined;
    this.refreshTokens.delete(refreshToken);
    return this.issue(user);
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

  // Every access and refresh token of the user stops working.
  endSessionsOf(userId: string): void {
    for (const tokens of [this.accessTokens, this.refreshTokens]) {
      for (const [token, owner] of tokens) if (owner === userId) tokens.delete(token);
    }
  }

  // The account goes with its tokens; an owner takes the business and its other members along.
  deleteAccount(user: FakeUser): void {
    const business = this.businesses.get(user.businessId);
    const isOwner = business?.team.roleOf(user.id)?.systemKey === 'owner';
    const leaving = isOwner ? [...this.users.values()].filter((u) => u.businessId === user.businessId) : [user];
    for (const gone of leaving) {
      this.endSessionsOf(gone.id);
      this.users.delete(gone.id);
      business?.team.leave(gone.id);
    }
    if (isOwner) this.businesses.delete(user.businessId);
  }

  // Refused sign-ins of a member that was switched off.
  isDeactivated(user: FakeUser): boolean {
    return this.businesses.get(user.businessId)?.team.membershipOf(user.id)?.isActive === false;
  }
}
