// Cargo endpoints of the fake server: an order's detail and its delete served from the operation log, shop
// orders logged as real order rows, scripted driver positions, and one invitation code per driver.
import { randomInt } from 'node:crypto';
import type { FakeBusiness } from './accounts';
import { Answer, type Route, type ServerState } from './routes';

interface CargoFakeState {
  positions: unknown;
  invites: Map<string, { code: string; claimed: boolean }>;
}

const states = new WeakMap<FakeBusiness, CargoFakeState>();

function cargoOf(business: FakeBusiness): CargoFakeState {
  let state = states.get(business);
  if (!state) states.set(business, (state = { positions: [], invites: new Map() }));
  return state;
}

const SERVER_DEVICE = 'server';
const snake = (key: string) => key.replace(/[A-Z]/g, (letter) => `_${letter.toLowerCase()}`);

// The rows of a table as the log leaves them: upserts merged in order, deleted rows gone.
function liveRows(business: FakeBusiness, entity: string): Map<string, Record<string, unknown>> {
  const rows = new Map<string, Record<string, unknown>>();
  for (const entry of business.log.all()) {
    if (entry.entity !== entity) continue;
    if (entry.operation === 'delete') rows.delete(entry.entityId);
    else {
      const columns = Object.fromEntries(Object.entries(entry.payload).map(([key, value]) => [snake(key), value]));
      rows.set(entry.entityId, { ...rows.get(entry.entityId), ...columns });
    }
  }
  return rows;
}

// Server rows go out in camel case, as the server's own objects do.
const camel = (row: Record<string, unknown>) =>
  Object.fromEntries(Object.entries(row).map(([key, value]) => [key.replace(/_([a-z])/g, (_, c: string) => c.toUpperCase()), value]));

function orderDetail(business: FakeBusiness, id: string): Record<string, unknown> | null {
  const order = liveRows(business, 'cargo_orders').get(id);
  if (!order) return null;
  const ofOrder = (entity: string) => [...liveRows(business, entity).values()].filter((row) => row.order_id === id).map(camel);
  return { ...camel(order), items: ofOrder('cargo_order_items'), statusHistory: ofOrder('cargo_status_history') };
}

function logFromServer(business: FakeBusiness, state: ServerState, operations: Parameters<FakeBusiness['log']['append']>[1]): void {
  const { applied } = business.log.append(SERVER_DEVICE, operations);
  state.announce(business, 'sync:update', { senderDeviceId: SERVER_DEVICE, currentVersion: business.log.version, operations: applied });
}

// A shop order as the server creates it: a pending order row of source "shop" in the log, announced.
export function logShopOrder(business: FakeBusiness, state: ServerState, order: Record<string, unknown>): void {
  const createdAt = String(order.createdAt ?? new Date().toISOString());
  const row = {
    id: order.id,
    businessId: business.id,
    orderNumber: order.orderNumber ?? 'SH-1',
    recipientName: order.recipientName ?? '',
    recipientPhone: order.recipientPhone ?? null,
    recipientAddress: order.recipientAddress ?? '',
    status: 'pending',
    source: 'shop',
    shippingCost: order.shippingCost ?? 0,
    codAmount: order.codAmount ?? 0,
    createdAt,
    updatedAt: createdAt,
  };
  logFromServer(business, state, [{ opId: `shop-${String(order.id)}`, entity: 'cargo_orders', entityId: String(order.id), operation: 'upsert', payload: row, clientTs: createdAt }]);
}

// Positions the location endpoints answer (any value, to script broken answers too).
export function setDriverPositions(business: FakeBusiness, positions: unknown): void {
  cargoOf(business).positions = positions;
}

// The driver application activating the driver's code.
export function claimDriverInvite(business: FakeBusiness, driverId: string): void {
  const invite = cargoOf(business).invites.get(driverId);
  if (invite) invite.claimed = true;
}

export function driverInvite(business: FakeBusiness, driverId: string) {
  return cargoOf(business).invites.get(driverId);
}

const newCode = () => String(randomInt(100000, 1000000));

export const cargoRoutes: Route[] = [
  {
    method: 'GET',
    pattern: /^\/cargo\/orders\/([^/]+)$/,
    handler: ({ business, params }) => orderDetail(business, decodeURIComponent(params[0])) ?? new Answer(404, { message: 'Order not found' }),
  },
  {
    method: 'DELETE',
    pattern: /^\/cargo\/orders\/([^/]+)$/,
    handler: ({ business, params }, state) => {
      const id = decodeURIComponent(params[0]);
      if (!liveRows(business, 'cargo_orders').has(id)) return new Answer(404, { message: 'Order not found' });
      logFromServer(business, state, [{ opId: `delete-${id}-${business.log.version}`, entity: 'cargo_orders', entityId: id, operation: 'delete', payload: { id } }]);
      return {};
    },
  },
  { method: 'GET', pattern: /^\/cargo\/locations$/, handler: ({ business }) => cargoOf(business).positions },
  { method: 'GET', pattern: /^\/driver-admin\/locations$/, handler: ({ business }) => cargoOf(business).positions },
  {
    method: 'POST',
    pattern: /^\/driver-admin\/invites$/,
    handler: ({ business, body }) => {
      const driverId = typeof body.driverId === 'string' ? body.driverId : '';
      if (!driverId) return new Answer(400, { message: 'driverId is required' });
      const invites = cargoOf(business).invites;
      const current = invites.get(driverId);
      if (current && body.regenerate !== true) return current;
      const invite = { code: newCode(), claimed: false };
      invites.set(driverId, invite);
      return invite;
    },
  },
];
