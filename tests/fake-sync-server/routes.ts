import { randomUUID } from 'node:crypto';
import type { Accounts, FakeBusiness, FakeUser } from './accounts';
import type { IncomingOperation } from './opLog';
import { BUSINESS_BLOCKED_BODY } from './faults';

export interface RouteContext {
  user: FakeUser;
  business: FakeBusiness;
  body: Record<string, unknown>;
  query: URLSearchParams;
  params: string[];
}

export class Answer {
  constructor(
    readonly status: number,
    readonly body: unknown,
  ) {}
}

export interface ServerState {
  accounts: Accounts;
  pullPageSize: number;
  rejectOperation?: (op: IncomingOperation) => string | null;
  announce: (business: FakeBusiness, event: string, payload: unknown) => void;
  // Per-business records the account screens keep on the server.
  records: Map<string, Record<string, unknown>>;
  // Registration answers "verificationRequired" and mails a code instead of signing in.
  requireVerification: boolean;
  requiredVersion: string;
  analyticsEvents: Record<string, unknown>[];
  // Push tokens as registered: {token, platform, deviceId}.
  pushTokens: Record<string, unknown>[];
  pageTemplates: unknown[];
}

type Handler = (ctx: RouteContext, state: ServerState) => Answer | unknown;
type PublicHandler = (body: Record<string, unknown>, state: ServerState) => Answer;

export interface Route {
  method: string;
  pattern: RegExp;
  handler: Handler;
}

export interface PublicRoute {
  method: string;
  pattern: RegExp;
  handler: PublicHandler;
}

const ok = (body: unknown = {}): Answer => new Answer(200, body);
const fail = (status: number, message: string, code?: string): Answer =>
  new Answer(status, { message, ...(code ? { code } : {}) });

function text(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

export function recordOf(state: ServerState, business: FakeBusiness): Record<string, unknown> {
  let record = state.records.get(business.id);
  if (!record) {
    record = {
      page: null,
      customRequests: [] as Record<string, unknown>[],
      shopOrders: [] as Record<string, unknown>[],
      packaging: { enabled: false, units: [] },
    };
    state.records.set(business.id, record);
  }
  return record;
}

function login(user: FakeUser | undefined, password: string, state: ServerState): Answer {
  if (!user || user.password !== password) return fail(401, 'Invalid email or password');
  if (state.accounts.isDeactivated(user)) return fail(403, 'This account has been deactivated', 'ACCOUNT_DEACTIVATED');
  if (state.accounts.businesses.get(user.businessId)?.blocked) return fail(403, BUSINESS_BLOCKED_BODY.message, 'BUSINESS_BLOCKED');
  return ok(state.accounts.issue(user));
}

const INVALID_CODE = 'Invalid or expired code';
const RESERVED_SLUGS = new Set(['admin', 'api', 'app', 'www']);
export const TAKEN_SLUGS = new Set(['taken-shop']);

// Why a page address cannot be used, or null when it can.
function slugRefusal(slug: string): 'format' | 'reserved' | 'taken' | null {
  if (!/^[a-z0-9-]{3,40}$/.test(slug)) return 'format';
  if (RESERVED_SLUGS.has(slug)) return 'reserved';
  return TAKEN_SLUGS.has(slug) ? 'taken' : null;
}

// Endpoints reachable without a session.
export const publicRoutes: PublicRoute[] = [
  {
    method: 'POST',
    pattern: /^\/auth\/register$/,
    handler: (body, state) => {
      const email = text(body.email);
      if (!email || text(body.password).length < 8) return fail(400, ['email must be an email', 'password too short'].join(', '));
      if (state.accounts.findByEmail(email)) return fail(409, 'Email already registered');
      const { user } = state.accounts.create({
        email,
        password: text(body.password),
        name: text(body.name),
        businessName: text(body.businessName),
        businessType: text(body.businessType) || 'retail',
        verified: !state.requireVerification,
      });
      if (!state.requireVerification) return ok(state.accounts.issue(user));
      state.accounts.mailCode(email);
      return ok({ verificationRequired: true });
    },
  },
  {
    method: 'POST',
    pattern: /^\/auth\/login$/,
    handler: (body, state) => {
      const user = state.accounts.findByEmail(text(body.email));
      if (user && !user.verified && user.password === text(body.password)) return fail(403, 'Email is not verified', 'EMAIL_NOT_VERIFIED');
      return login(user, text(body.password), state);
    },
  },
  {
    method: 'POST',
    pattern: /^\/auth\/refresh$/,
    handler: (body, state) => {
      const session = state.accounts.refresh(text(body.refreshToken));
      if (!session) return fail(401, 'Invalid refresh token');
      if (state.accounts.businesses.get(session.business.id)?.blocked) return fail(403, BUSINESS_BLOCKED_BODY.message, 'BUSINESS_BLOCKED');
      return ok({ accessToken: session.accessToken, refreshToken: session.refreshToken, permissions: session.permissions });
    },
  },
  {
    method: 'POST',
    pattern: /^\/auth\/verify-email$/,
    handler: (body, state) => {
      const user = state.accounts.findByEmail(text(body.email));
      if (!user || !state.accounts.takeMailedCode(user.email, text(body.code))) return fail(400, INVALID_CODE);
      user.verified = true;
      return ok();
    },
  },
  {
    method: 'POST',
    pattern: /^\/auth\/(forgot-password|resend-verification)$/,
    handler: (body, state) => {
      // Unknown addresses get the same answer, so the endpoint tells no one who has an account.
      const user = state.accounts.findByEmail(text(body.email));
      if (user) state.accounts.mailCode(user.email);
      return ok();
    },
  },
  {
    method: 'POST',
    pattern: /^\/auth\/reset-password$/,
    handler: (body, state) => {
      const user = state.accounts.findByEmail(text(body.email));
      if (!user || !state.accounts.takeMailedCode(user.email, text(body.code))) return fail(400, INVALID_CODE);
      if (text(body.password).length < 8) return fail(400, 'password too short');
      user.password = text(body.password);
      return ok();
    },
  },
  {
    method: 'POST',
    pattern: /^\/auth\/oauth\/exchange$/,
    handler: (body, state) => {
      const answer = state.accounts.exchangeOAuthCode(text(body.code));
      return answer ? ok(answer) : fail(400, INVALID_CODE);
    },
  },
  {
    method: 'POST',
    pattern: /^\/auth\/oauth\/setup-business$/,
    handler: (body, state) => {
      const person = state.accounts.takeOnboardingToken(text(body.onboardingToken));
      if (!person) return fail(401, 'Onboarding token expired');
      if (text(body.businessName).trim() === '') return fail(400, 'businessName should not be empty');
      const { user } = state.accounts.create({
        email: person.email,
        name: person.name,
        password: randomUUID(),
        passwordless: true,
        businessName: text(body.businessName),
        businessType: text(body.businessType),
      });
      return ok(state.accounts.issue(user));
    },
  },
  { method: 'GET', pattern: /^\/health\/version$/, handler: (_body, state) => ok({ requiredVersion: state.requiredVersion }) },
  {
    method: 'POST',
    pattern: /^\/analytics\/events$/,
    handler: (body, state) => {
      const events = Array.isArray(body.events) ? body.events : [];
      state.analyticsEvents.push(...(events as Record<string, unknown>[]));
      return ok({ received: events.length });
    },
  },
];

// Endpoints that need a bearer token.
export const sessionRoutes: Route[] = [
  { method: 'POST', pattern: /^\/auth\/logout$/, handler: () => ok() },
  { method: 'GET', pattern: /^\/auth\/me$/, handler: ({ user }) => ({ id: user.id, name: user.name, email: user.email }) },
  {
    method: 'POST',
    pattern: /^\/sync\/push$/,
    handler: ({ business, body }, state) => {
      const deviceId = text(body.deviceId);
      const operations = Array.isArray(body.operations) ? (body.operations as IncomingOperation[]) : [];
      const { results, applied } = business.log.append(deviceId, operations, state.rejectOperation);
      const serverVersion = business.log.version;
      if (applied.length > 0) {
        state.announce(business, 'sync:update', { senderDeviceId: deviceId, currentVersion: serverVersion, operations: applied });
      }
      return { serverVersion, results };
    },
  },
  {
    method: 'GET',
    pattern: /^\/sync\/pull$/,
    handler: ({ business, query }, state) => {
      const since = Number(query.get('since_version') ?? '0');
      if (!Number.isFinite(since)) return fail(400, 'since_version must be a number');
      return business.log.page(since, state.pullPageSize);
    },
  },
  { method: 'GET', pattern: /^\/sync\/status$/, handler: ({ business }) => ({ currentVersion: business.log.version, operations: business.log.size }) },
  {
    method: 'GET',
    pattern: /^\/sync\/checksum$/,
    handler: ({ business }) => ({
      entities: [...business.log.liveIds()].map(([entity, ids]) => ({ entity, scoped: true, ids })),
    }),
  },
  {
    method: 'GET',
    pattern: /^\/businesses\/me$/,
    handler: ({ business }, state) => ({
      id: business.id,
      name: business.name,
      type: business.type,
      members: business.team.memberships.map((membership) => {
        const member = state.accounts.users.get(membership.userId);
        return { user: { id: membership.userId, name: member?.name ?? '' }, warehouseId: membership.warehouseId, warehouse: null };
      }),
    }),
  },
  {
    method: 'PATCH',
    pattern: /^\/businesses\/me$/,
    handler: ({ business, body }) => {
      for (const key of ['name', 'type', 'currency', 'timezone'] as const) if (typeof body[key] === 'string') business[key] = body[key];
      return {};
    },
  },
  { method: 'GET', pattern: /^\/businesses\/me\/modules$/, handler: ({ business }) => ({ modules: business.modules }) },
  {
    method: 'PATCH',
    pattern: /^\/businesses\/me\/modules$/,
    handler: ({ business, body }) => {
      business.modules = Array.isArray(body.modules) ? body.modules.map(String) : [];
      return {};
    },
  },
  { method: 'GET', pattern: /^\/businesses\/me\/packaging-settings$/, handler: (ctx, state) => recordOf(state, ctx.business).packaging },
  {
    method: 'PATCH',
    pattern: /^\/businesses\/me\/packaging-settings$/,
    handler: (ctx, state) => {
      recordOf(state, ctx.business).packaging = { enabled: Boolean(ctx.body.enabled), units: ctx.body.units ?? [] };
      return {};
    },
  },
  { method: 'POST', pattern: /^\/businesses\/me\/members$/, handler: () => ({}) },
  { method: 'PATCH', pattern: /^\/businesses\/me\/members\/([^/]+)$/, handler: () => ({}) },
  { method: 'DELETE', pattern: /^\/businesses\/me\/members\/([^/]+)$/, handler: () => ({}) },
  {
    method: 'GET',
    pattern: /^\/businesses\/me\/page$/,
    handler: (ctx, state) => ({ page: recordOf(state, ctx.business).page, suggestedSlug: 'test-business', modules: ctx.business.modules, templates: state.pageTemplates }),
  },
  { method: 'GET', pattern: /^\/businesses\/me\/page\/templates$/, handler: (_ctx, state) => state.pageTemplates },
  {
    method: 'PUT',
    pattern: /^\/businesses\/me\/page$/,
    handler: (ctx, state) => {
      const refusal = slugRefusal(text(ctx.body.slug));
      if (refusal) return fail(refusal === 'format' ? 400 : 409, `Slug is ${refusal}`, 'SLUG_UNAVAILABLE');
      recordOf(state, ctx.business).page = ctx.body;
      return {};
    },
  },
  {
    method: 'GET',
    pattern: /^\/businesses\/me\/page\/slug-availability$/,
    handler: ({ query }) => {
      const refusal = slugRefusal(query.get('slug') ?? '');
      return refusal ? { available: false, reason: refusal } : { available: true };
    },
  },
  {
    method: 'POST',
    pattern: /^\/businesses\/me\/page\/custom-request$/,
    handler: (ctx, state) => {
      const requests = recordOf(state, ctx.business).customRequests as Record<string, unknown>[];
      const latest = requests[requests.length - 1];
      if (latest && (latest.status === 'new' || latest.status === 'in_progress')) {
        return fail(409, 'A request is already pending', 'CUSTOM_PAGE_REQUEST_EXISTS');
      }
      if (text(ctx.body.description).trim().length < 10) return fail(400, 'description is too short');
      const request = { id: randomUUID(), status: 'new', createdAt: new Date().toISOString(), ...ctx.body };
      requests.push(request);
      return request;
    },
  },
  {
    method: 'GET',
    pattern: /^\/businesses\/me\/page\/custom-request$/,
    handler: (ctx, state) => {
      const requests = recordOf(state, ctx.business).customRequests as Record<string, unknown>[];
      return requests[requests.length - 1] ?? null;
    },
  },
  { method: 'GET', pattern: /^\/users\/me$/, handler: ({ user }) => ({ id: user.id, name: user.name, email: user.email }) },
  {
    method: 'PATCH',
    pattern: /^\/users\/me$/,
    handler: ({ user, body }) => {
      if (typeof body.name === 'string') user.name = body.name;
      if (typeof body.email === 'string') user.email = body.email;
      return { name: user.name, email: user.email };
    },
  },
  {
    method: 'DELETE',
    pattern: /^\/users\/me$/,
    handler: ({ user, body }, state) => {
      if (!user.passwordless && text(body.password) !== user.password) return fail(400, 'Wrong password');
      state.accounts.deleteAccount(user);
      return {};
    },
  },
  { method: 'GET', pattern: /^\/driver-admin\/invites$/, handler: () => [] },
  { method: 'POST', pattern: /^\/driver-admin\/invites$/, handler: () => ({ code: 'DRV-123456', claimed: false }) },
  { method: 'POST', pattern: /^\/driver-admin\/invites\/([^/]+)\/revoke$/, handler: () => ({}) },
  { method: 'GET', pattern: /^\/driver-admin\/locations$/, handler: () => [] },
  { method: 'GET', pattern: /^\/driver-admin\/locations\/([^/]+)$/, handler: () => [] },
  {
    method: 'POST',
    pattern: /^\/notifications\/token$/,
    handler: ({ body }, state) => {
      if (text(body.token) === '') return fail(400, 'token should not be empty');
      state.pushTokens.push({ token: body.token, platform: body.platform, deviceId: body.deviceId });
      return {};
    },
  },
  { method: 'DELETE', pattern: /^\/notifications\/token$/, handler: () => ({}) },
  { method: 'GET', pattern: /^\/legal\/terms\/status$/, handler: () => ({ needsAcceptance: false, title: '', body: '', url: '', version: '1' }) },
  { method: 'POST', pattern: /^\/legal\/terms\/accept$/, handler: () => ({}) },
  { method: 'POST', pattern: /^\/feedback$/, handler: () => ({}) },
  {
    method: 'GET',
    pattern: /^\/cargo\/orders$/,
    handler: (ctx, state) => (ctx.query.get('source') === 'shop' ? recordOf(state, ctx.business).shopOrders : []),
  },
];
