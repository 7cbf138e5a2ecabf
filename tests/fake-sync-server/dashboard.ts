// Dashboard endpoints of the fake server: the active warning (announced on the channel as "admin:warning"),
// news and featured items, and the business's member list (the signed-in user first, then members added).
import { randomUUID } from 'node:crypto';
import type { Accounts, FakeBusiness } from './accounts';
import { Answer, type Route } from './routes';

interface DashboardFakeState {
  warning: Record<string, unknown>;
  news: unknown[];
  featured: unknown[];
  members: Record<string, unknown>[];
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
  if (!state) states.set(business, (state = { warning: NO_WARNING, news: [], featured: [], members: [] }));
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

// A member besides the account's own user, as POST /members would add one.
export function addMember(server: ScriptedServer, businessId: string, member: { name: string; email: string; isActive?: boolean }): string {
  const id = randomUUID();
  dashboardOf(businessOf(server, businessId)).members.push({ id, user: { name: member.name, email: member.email }, roleId: 'role-staff', warehouseName: null, isActive: member.isActive ?? true, isSelf: false });
  return id;
}

const found = (state: DashboardFakeState, id: string) => state.members.find((member) => member.id === id);

export const dashboardRoutes: Route[] = [
  { method: 'GET', pattern: /^\/warnings\/active$/, handler: ({ business }) => dashboardOf(business).warning },
  {
    method: 'GET',
    pattern: /^\/content\/news$/,
    handler: ({ business, query }) => dashboardOf(business).news.slice(0, Number(query.get('limit') ?? 20)),
  },
  { method: 'GET', pattern: /^\/content\/featured$/, handler: ({ business }) => dashboardOf(business).featured },
  {
    method: 'GET',
    pattern: /^\/members$/,
    handler: ({ user, business }) => [
      { id: user.id, user: { name: user.name, email: user.email }, roleId: 'role-owner', warehouseName: null, isActive: true, isSelf: true },
      ...dashboardOf(business).members,
    ],
  },
  {
    method: 'POST',
    pattern: /^\/members$/,
    handler: ({ business, body }) => {
      if (typeof body.email !== 'string' || body.email === '') return new Answer(400, { message: 'email should not be empty' });
      const member = { id: randomUUID(), user: { name: String(body.name ?? ''), email: body.email }, roleId: String(body.roleId ?? 'role-staff'), warehouseName: null, isActive: true, isSelf: false };
      dashboardOf(business).members.push(member);
      return member;
    },
  },
  {
    method: 'PATCH',
    pattern: /^\/members\/([^/]+)$/,
    handler: ({ business, body, params }) => {
      const member = found(dashboardOf(business), params[0]);
      if (!member) return new Answer(404, { message: 'Member not found' });
      if (typeof body.isActive === 'boolean') member.isActive = body.isActive;
      if (typeof body.roleId === 'string') member.roleId = body.roleId;
      return member;
    },
  },
  {
    method: 'DELETE',
    pattern: /^\/members\/([^/]+)$/,
    handler: ({ business, params }) => {
      const state = dashboardOf(business);
      state.members = state.members.filter((member) => member.id !== params[0]);
      return {};
    },
  },
];
