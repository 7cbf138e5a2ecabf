// Dashboard endpoints of the fake server: the active warning (announced on the channel as "admin:warning"),
// news and featured items. Members live in the business's team (teamRoutes).
import { randomUUID } from 'node:crypto';
import type { Accounts, FakeBusiness } from './accounts';
import type { Route } from './routes';

interface DashboardFakeState {
  warning: Record<string, unknown>;
  news: unknown[];
  featured: unknown[];
}

const NO_WARNING = { active: false, show: false, type: 'warning', title: '', message: null, updatedAt: new Date(0).toISOString() };
const states = new WeakMap<FakeBusiness, DashboardFakeState>();

// What the scripting functions need of the running server.
interface ScriptedServer {
  accounts: Accounts;
  emitToBusiness(businessId: string, event: string, payload?: unknown): void;
}

function dashboardOf(business: FakeBusiness): DashboardFakeState {
  let state = states.get(business);
  if (!state) states.set(business, (state = { warning: NO_WARNING, news: [], featured: [] }));
  return state;
}

function businessOf(server: ScriptedServer, businessId: string): FakeBusiness {
  const business = server.accounts.businesses.get(businessId);
  if (!business) throw new Error(`no business ${businessId}`);
  return business;
}

// The warning GET /warnings/active answers from now on; `announce` also sends it over the channel.
export function scriptWarning(server: ScriptedServer, businessId: string, warning: Record<string, unknown>, announce = true): void {
  const full = { ...NO_WARNING, updatedAt: new Date().toISOString(), ...warning };
  dashboardOf(businessOf(server, businessId)).warning = full;
  if (announce) server.emitToBusiness(businessId, 'admin:warning', full);
}

export function scriptNews(server: ScriptedServer, businessId: string, news: unknown[]): void {
  dashboardOf(businessOf(server, businessId)).news = news;
}

export function scriptFeatured(server: ScriptedServer, businessId: string, featured: unknown[]): void {
  dashboardOf(businessOf(server, businessId)).featured = featured;
}

// A cashier of the business besides the account's own user, as POST /members would add one.
export function addMember(server: ScriptedServer, businessId: string, member: { name: string; email: string; isActive?: boolean }): string {
  const business = businessOf(server, businessId);
  const { user } = server.accounts.create({ email: member.email, password: randomUUID(), name: member.name, businessId, role: 'cashier' });
  const membership = business.team.membershipOf(user.id);
  if (membership && member.isActive === false) membership.isActive = false;
  return user.id;
}

export const dashboardRoutes: Route[] = [
  { method: 'GET', pattern: /^\/warnings\/active$/, handler: ({ business }) => dashboardOf(business).warning },
  {
    method: 'GET',
    pattern: /^\/content\/news$/,
    handler: ({ business, query }) => dashboardOf(business).news.slice(0, Number(query.get('limit') ?? 20)),
  },
  { method: 'GET', pattern: /^\/content\/featured$/, handler: ({ business }) => dashboardOf(business).featured },
];
