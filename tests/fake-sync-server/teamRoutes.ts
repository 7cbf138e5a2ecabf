// Members and roles of the signed-in user's business, with the server's refusals.
import { Answer, type Route, type RouteContext, type ServerState } from './routes';
import { PERMISSION_CATALOG, TeamRefusal, type Team } from './team';

type TeamHandler = (ctx: RouteContext, state: ServerState, team: Team) => unknown;

// Runs the handler after the permission check; a refusal becomes the server's error answer.
function guarded(anyOf: string[], handler: TeamHandler): Route['handler'] {
  return (ctx, state) => {
    const team = ctx.business.team;
    try {
      team.require(ctx.user.id, ...anyOf);
      return handler(ctx, state, team);
    } catch (error) {
      if (error instanceof TeamRefusal) return new Answer(error.status, { message: error.messages });
      throw error;
    }
  };
}

// A warehouse's name as the business last synced it.
function warehouseName(ctx: RouteContext, warehouseId: string | null): string | null {
  if (!warehouseId) return null;
  const entries = ctx.business.log.all().filter((e) => e.entity === 'warehouses' && e.entityId === warehouseId);
  const latest = entries[entries.length - 1];
  return latest?.operation === 'upsert' && typeof latest.payload.name === 'string' ? latest.payload.name : null;
}

function memberList(ctx: RouteContext, state: ServerState, team: Team) {
  return team.memberships.map((membership) => {
    const user = state.accounts.users.get(membership.userId);
    return {
      id: membership.userId,
      user: { name: user?.name ?? '', email: user?.email ?? '' },
      roleId: membership.roleId,
      isActive: membership.isActive,
      isSelf: membership.userId === ctx.user.id,
      warehouseName: warehouseName(ctx, membership.warehouseId),
    };
  });
}

export const teamRoutes: Route[] = [
  { method: 'GET', pattern: /^\/members$/, handler: guarded(['users.manage'], memberList) },
  {
    method: 'POST',
    pattern: /^\/members$/,
    handler: guarded(['users.manage'], (ctx, state, team) => {
      const member = team.checkNewMember(ctx.body);
      if (state.accounts.findByEmail(member.email)) throw new TeamRefusal(409, 'A user with this email already exists');
      const warehouseId = typeof ctx.body.warehouseId === 'string' && ctx.body.warehouseId !== '' ? ctx.body.warehouseId : null;
      const { user } = state.accounts.create({
        email: member.email,
        password: member.password,
        name: member.name,
        businessId: ctx.business.id,
        role: member.role.id,
        warehouseId,
      });
      return memberList(ctx, state, team).find((m) => m.id === user.id);
    }),
  },
  {
    method: 'PATCH',
    pattern: /^\/members\/([^/]+)$/,
    handler: guarded(['users.manage'], (ctx, state, team) => {
      const membership = team.changeMember(ctx.user.id, decodeURIComponent(ctx.params[0]), ctx.body);
      // A member switched off or given another role signs in again for the new rights.
      state.accounts.endSessionsOf(membership.userId);
      return memberList(ctx, state, team).find((m) => m.id === membership.userId);
    }),
  },
  { method: 'GET', pattern: /^\/roles$/, handler: guarded(['users.manage', 'roles.manage'], (_ctx, _state, team) => team.roleList()) },
  { method: 'GET', pattern: /^\/roles\/permissions$/, handler: guarded(['roles.manage'], () => PERMISSION_CATALOG) },
  { method: 'POST', pattern: /^\/roles$/, handler: guarded(['roles.manage'], (ctx, _state, team) => team.createRole(ctx.body)) },
  {
    method: 'PATCH',
    pattern: /^\/roles\/([^/]+)$/,
    handler: guarded(['roles.manage'], (ctx, _state, team) => team.updateRole(decodeURIComponent(ctx.params[0]), ctx.body)),
  },
  {
    method: 'DELETE',
    pattern: /^\/roles\/([^/]+)$/,
    handler: guarded(['roles.manage'], (ctx, _state, team) => {
      team.deleteRole(decodeURIComponent(ctx.params[0]));
      return {};
    }),
  },
];
