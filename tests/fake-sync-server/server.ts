// A fake of the sync and account server for tests: REST under "/api/v1", the real-time channel on
// namespace "/sync", a versioned operation log per business, scriptable faults, and a record of every
// request. Listens on 127.0.0.1 only, on a free port.
import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import { Server as SocketServer } from 'socket.io';
import { Accounts, type FakeBusiness, type LoginResult, type NewAccount } from './accounts';
import { cargoRoutes, logShopOrder } from './cargo';
import { sendEndlessPull, type EndlessProgress } from './endlessAnswer';
import { dashboardRoutes } from './dashboard';
import { taxRoutes } from './tax';
import { BUSINESS_BLOCKED_BODY, FaultScript, type FaultRule } from './faults';
import type { IncomingOperation } from './opLog';
import { customerClaimRoutes, customerInviteRoutes } from './customerInvites';
import { Answer, publicRoutes, recordOf, sessionRoutes, type ServerState } from './routes';
import { teamRoutes } from './teamRoutes';

export const API_PREFIX = '/api/v1';

// The core routes with each feature's own file of routes.
const PUBLIC_ROUTES = [...publicRoutes, ...customerClaimRoutes];
const SESSION_ROUTES = [...sessionRoutes, ...teamRoutes, ...cargoRoutes, ...customerInviteRoutes, ...dashboardRoutes, ...taxRoutes];

export interface RecordedRequest {
  method: string;
  path: string;
  query: Record<string, string>;
  authorization: string | undefined;
  body: unknown;
  status: number;
  at: number;
  // How far an endless answer got.
  endless?: EndlessProgress;
}

export interface FakeSyncServerOptions {
  pullPageSize?: number;
}

export interface FakeSyncServer {
  // Base URL as the client stores it: "http://127.0.0.1:<port>/api/v1".
  url: string;
  origin: string;
  accounts: Accounts;
  requests: RecordedRequest[];
  requestsTo(path: string, method?: string): RecordedRequest[];
  fault(rule: FaultRule): void;
  clearFaults(): void;
  createAccount(account: NewAccount): { userId: string; businessId: string };
  signIn(email: string): LoginResult;
  blockBusiness(businessId: string, blocked?: boolean): void;
  rejectOperations(reject: ((op: IncomingOperation) => string | null) | undefined): void;
  setPullPageSize(size: number): void;
  // The real-time channel refuses connections and drops the open ones while down.
  setChannelDown(down: boolean): void;
  emitToBusiness(businessId: string, event: string, payload?: unknown): void;
  // Another device's push, as if it had come over REST: logged and announced.
  pushFromDevice(businessId: string, deviceId: string, operations: IncomingOperation[]): number;
  connectedChannels(): number;
  // Drops the open channels without refusing new ones (the clients reconnect).
  dropChannels(): void;
  // Stops listening, as a server out of reach looks to its clients (every connection refused), keeping its
  // accounts and logs; `comeUp` listens again on the same port.
  goDown(): Promise<void>;
  comeUp(): Promise<void>;
  // Registration then asks for the mailed code before anyone can sign in.
  setRequireVerification(required: boolean): void;
  // The last code mailed to an address (verification, password reset).
  mailedCode(email: string): string | undefined;
  // A one-time social sign-in code: for an existing account, or for a new one that still needs its business.
  addOAuthCode(code: string, target: { email: string } | { onboarding: { name: string; email: string } }): void;
  setRequiredVersion(version: string): void;
  analyticsEvents: Record<string, unknown>[];
  pushTokens: Record<string, unknown>[];
  // An order placed in the business's online shop: listed under the shop's orders and announced on the channel;
  // its order row is logged at once, or `rowAfterMs` later (the announcement then comes before the row).
  placeShopOrder(businessId: string, order: Record<string, unknown>, options?: { rowAfterMs?: number }): void;
  // The business's public page as the server keeps it, and the page templates every business is offered.
  setBusinessPage(businessId: string, page: Record<string, unknown> | null): void;
  businessPage(businessId: string): Record<string, unknown> | null;
  setPageTemplates(templates: unknown[]): void;
  // Called with the token of every "join_business".
  onJoin?: (token: string) => void;
  close(): Promise<void>;
}

function send(res: ServerResponse, status: number, body: unknown, headers: Record<string, string> = {}): void {
  const text = body === undefined ? '' : JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': 'application/json', ...headers });
  res.end(text);
}

const CORS_HEADERS = {
  'Access-Control-Allow-Origin': '*',
  'Access-Control-Allow-Headers': 'Authorization, Content-Type',
  'Access-Control-Allow-Methods': 'GET, POST, PUT, PATCH, DELETE, OPTIONS',
  'Access-Control-Expose-Headers': 'Retry-After',
};

async function readBody(req: IncomingMessage): Promise<unknown> {
  const chunks: Buffer[] = [];
  for await (const chunk of req) chunks.push(chunk as Buffer);
  if (chunks.length === 0) return undefined;
  const text = Buffer.concat(chunks).toString('utf8');
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

const delay = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const roomOf = (businessId: string) => `business:${businessId}`;

export async function startFakeSyncServer(options: FakeSyncServerOptions = {}): Promise<FakeSyncServer> {
  const accounts = new Accounts();
  const faults = new FaultScript();
  const requests: RecordedRequest[] = [];
  const hanging = new Set<ServerResponse>();
  let channelDown = false;

  const http = createServer((req, res) => {
    handle(req, res).catch((error: unknown) => send(res, 500, { message: String(error) }, CORS_HEADERS));
  });
  const io = new SocketServer(http, { cors: { origin: '*' }, transports: ['websocket', 'polling'] });
  const channel = io.of('/sync');

  const state: ServerState = {
    accounts,
    pullPageSize: options.pullPageSize ?? 500,
    records: new Map(),
    requireVerification: false,
    requiredVersion: '0.0.0',
    analyticsEvents: [],
    pushTokens: [],
    pageTemplates: [],
    announce: (business: FakeBusiness, event: string, payload: unknown) => channel.to(roomOf(business.id)).emit(event, payload),
  };

  channel.use((_socket, next) => (channelDown ? next(new Error('channel down')) : next()));
  channel.on('connection', (socket) => {
    socket.on('join_business', (message: { token?: string } | undefined) => {
      fake.onJoin?.(String(message?.token ?? ''));
      const user = accounts.userOfAccessToken(message?.token);
      if (!user) {
        socket.emit('error_message', { message: 'Unauthorized' });
        return;
      }
      for (const room of socket.rooms) if (room !== socket.id) void socket.leave(room);
      void socket.join(roomOf(user.businessId));
      socket.emit('joined', { businessId: user.businessId });
    });
  });

  async function handle(req: IncomingMessage, res: ServerResponse): Promise<void> {
    const url = new URL(req.url ?? '/', 'http://127.0.0.1');
    if (req.method === 'OPTIONS') {
      res.writeHead(204, CORS_HEADERS);
      res.end();
      return;
    }
    const method = req.method ?? 'GET';
    const path = url.pathname.startsWith(API_PREFIX) ? url.pathname.slice(API_PREFIX.length) : url.pathname;
    const body = await readBody(req);
    const record: RecordedRequest = {
      method,
      path,
      query: Object.fromEntries(url.searchParams),
      authorization: req.headers.authorization,
      body,
      status: 0,
      at: Date.now(),
    };
    requests.push(record);
    const reply = (status: number, answer: unknown, headers: Record<string, string> = {}) => {
      record.status = status;
      send(res, status, answer, { ...CORS_HEADERS, ...headers });
    };

    const fault = faults.take(method, path);
    if (fault?.hang || fault?.endless) {
      hanging.add(res);
      res.on('close', () => hanging.delete(res));
    }
    if (fault?.hang) return;
    if (fault?.endless) {
      record.status = 200;
      record.endless = { produced: 0 };
      sendEndlessPull(res, CORS_HEADERS, fault.endless, record.endless);
      return;
    }
    if (fault?.delayMs) await delay(fault.delayMs);
    if (fault?.raw !== undefined) {
      record.status = fault.status ?? 200;
      res.writeHead(record.status, { ...CORS_HEADERS, 'Content-Type': 'text/html; charset=utf-8', ...fault.headers });
      res.end(fault.raw);
      return;
    }
    if (fault?.status) {
      reply(fault.status, fault.body ?? { message: `Scripted ${fault.status}` }, fault.headers);
      return;
    }

    const fields = (typeof body === 'object' && body !== null ? body : {}) as Record<string, unknown>;
    const open = PUBLIC_ROUTES.find((route) => route.method === method && route.pattern.test(path));
    if (open) {
      const answer = open.handler(fields, state);
      reply(answer.status, answer.body);
      return;
    }
    const route = SESSION_ROUTES.find((r) => r.method === method && r.pattern.test(path));
    if (!route) {
      reply(404, { message: `Cannot ${method} ${path}` });
      return;
    }
    const token = req.headers.authorization?.replace(/^Bearer /, '');
    const user = accounts.userOfAccessToken(token);
    if (!user) {
      reply(401, { message: 'Unauthorized' });
      return;
    }
    const business = accounts.businesses.get(user.businessId)!;
    if (business.blocked) {
      reply(403, BUSINESS_BLOCKED_BODY);
      return;
    }
    const params = path.match(route.pattern)!.slice(1);
    const result = route.handler({ user, business, body: fields, query: url.searchParams, params }, state);
    if (result instanceof Answer) reply(result.status, result.body);
    else reply(200, result ?? {});
  }

  await new Promise<void>((resolve) => http.listen(0, '127.0.0.1', resolve));
  const { port } = http.address() as AddressInfo;
  const origin = `http://127.0.0.1:${port}`;

  const fake: FakeSyncServer = {
    url: `${origin}${API_PREFIX}`,
    origin,
    accounts,
    requests,
    requestsTo: (path, method) => requests.filter((r) => r.path === path && (!method || r.method === method)),
    fault: (rule) => faults.add(rule),
    clearFaults: () => faults.clear(),
    createAccount: (account) => {
      const { user, business } = accounts.create(account);
      return { userId: user.id, businessId: business.id };
    },
    signIn: (email) => {
      const user = accounts.findByEmail(email);
      if (!user) throw new Error(`no account ${email}`);
      return accounts.issue(user);
    },
    blockBusiness: (businessId, blocked = true) => {
      const business = accounts.businesses.get(businessId);
      if (business) business.blocked = blocked;
    },
    rejectOperations: (reject) => {
      state.rejectOperation = reject;
    },
    setPullPageSize: (size) => {
      state.pullPageSize = size;
    },
    setChannelDown: (down) => {
      channelDown = down;
      if (down) channel.disconnectSockets(true);
    },
    emitToBusiness: (businessId, event, payload) => {
      channel.to(roomOf(businessId)).emit(event, payload);
    },
    pushFromDevice: (businessId, deviceId, operations) => {
      const business = accounts.businesses.get(businessId);
      if (!business) throw new Error(`no business ${businessId}`);
      const { applied } = business.log.append(deviceId, operations);
      state.announce(business, 'sync:update', { senderDeviceId: deviceId, currentVersion: business.log.version, operations: applied });
      return business.log.version;
    },
    setRequireVerification: (required) => {
      state.requireVerification = required;
    },
    mailedCode: (email) => accounts.mailedCodes.get(email.toLowerCase()),
    addOAuthCode: (code, target) => accounts.addOAuthCode(code, target),
    setRequiredVersion: (version) => {
      state.requiredVersion = version;
    },
    analyticsEvents: state.analyticsEvents,
    pushTokens: state.pushTokens,
    placeShopOrder: (businessId, order, { rowAfterMs } = {}) => {
      const business = accounts.businesses.get(businessId);
      if (!business) throw new Error(`no business ${businessId}`);
      (recordOf(state, business).shopOrders as Record<string, unknown>[]).unshift(order);
      const logRow = () => logShopOrder(business, state, order);
      if (rowAfterMs === undefined) logRow();
      else setTimeout(logRow, rowAfterMs);
      state.announce(business, 'customer:new_order', order);
    },
    setBusinessPage: (businessId, page) => {
      const business = accounts.businesses.get(businessId);
      if (!business) throw new Error(`no business ${businessId}`);
      recordOf(state, business).page = page;
    },
    businessPage: (businessId) => {
      const business = accounts.businesses.get(businessId);
      return business ? ((recordOf(state, business).page as Record<string, unknown> | null) ?? null) : null;
    },
    setPageTemplates: (templates) => {
      state.pageTemplates = templates;
    },
    connectedChannels: () => channel.sockets.size,
    dropChannels: () => {
      // A transport close, as a network drop looks to the client: it reconnects by itself.
      for (const socket of channel.sockets.values()) socket.conn.close();
    },
    goDown: async () => {
      if (!http.listening) return;
      channel.disconnectSockets(true);
      for (const res of hanging) res.destroy();
      const closed = new Promise<void>((resolve) => http.close(() => resolve()));
      http.closeAllConnections();
      await closed;
    },
    comeUp: async () => {
      if (http.listening) return;
      await new Promise<void>((resolve) => http.listen(port, '127.0.0.1', resolve));
    },
    close: async () => {
      for (const res of hanging) res.destroy();
      await new Promise<void>((resolve) => {
        void io.close(() => resolve());
      });
      http.closeAllConnections();
      await new Promise<void>((resolve) => http.close(() => resolve()));
    },
  };
  return fake;
}
