// Customer invitations: one access code per client of a business, a new one on "regenerate", and the
// customer application's claim of a code (public, as the customer has no account).
import { randomInt } from 'node:crypto';
import { Answer, recordOf, type PublicRoute, type Route, type ServerState } from './routes';

interface CustomerInvite {
  clientId: string;
  code: string;
  claimed: boolean;
}

const invitesOf = (record: Record<string, unknown>): Map<string, CustomerInvite> => {
  record.customerInvites ??= new Map<string, CustomerInvite>();
  return record.customerInvites as Map<string, CustomerInvite>;
};

const newCode = () => `CUS-${String(randomInt(0, 1_000_000)).padStart(6, '0')}`;

export const customerInviteRoutes: Route[] = [
  {
    method: 'GET',
    pattern: /^\/customer-admin\/invites$/,
    handler: ({ business }, state) => [...invitesOf(recordOf(state, business)).values()],
  },
  {
    method: 'POST',
    pattern: /^\/customer-admin\/invites$/,
    handler: ({ business, body }, state) => {
      if (typeof body.clientId !== 'string' || body.clientId === '') return new Answer(400, { message: 'clientId should not be empty' });
      const invites = invitesOf(recordOf(state, business));
      let invite = invites.get(body.clientId);
      if (!invite || body.regenerate === true) {
        invite = { clientId: body.clientId, code: newCode(), claimed: false };
        invites.set(body.clientId, invite);
      }
      return { code: invite.code, claimed: invite.claimed };
    },
  },
  { method: 'POST', pattern: /^\/customer-admin\/invites\/([^/]+)\/revoke$/, handler: () => ({}) },
];

export const customerClaimRoutes: PublicRoute[] = [
  {
    method: 'POST',
    pattern: /^\/customer\/claim$/,
    handler: (body, state: ServerState) => {
      for (const record of state.records.values()) {
        for (const invite of invitesOf(record).values()) {
          if (invite.code === body.code) {
            invite.claimed = true;
            return new Answer(200, { clientId: invite.clientId });
          }
        }
      }
      return new Answer(404, { message: 'Unknown code' });
    },
  },
];
