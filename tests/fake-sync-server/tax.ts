// Tax endpoints of the fake server. By default they behave like a server that keeps the settings saved to it and
// the periods it calculated; a test can script any route to answer a body of its choice (a right shape, a wrong
// one) or to refuse with a status, until it is scripted again or cleared.
import { randomUUID } from 'node:crypto';
import type { Accounts, FakeBusiness } from './accounts';
import { Answer, type Route } from './routes';

export type TaxRoute = 'settings' | 'saveSettings' | 'periods' | 'calculate' | 'updatePeriod';

export type TaxScript = { body: unknown } | { refuse: number; message?: string };

interface TaxFakeState {
  // Nothing saved yet: GET /tax/settings answers 404.
  settings: Record<string, unknown> | null;
  periods: Record<string, unknown>[];
  scripts: Map<TaxRoute, TaxScript>;
}

const REGIMES = ['vat_income', 'simplified_revenue', 'simplified_profit', 'custom'];
const PERIOD_TYPES = ['monthly', 'quarterly', 'annual'];
const RATES = ['vatRate', 'incomeTaxRate', 'simplifiedRate'];
const states = new WeakMap<FakeBusiness, TaxFakeState>();

function taxOf(business: FakeBusiness): TaxFakeState {
  let state = states.get(business);
  if (!state) states.set(business, (state = { settings: null, periods: [], scripts: new Map() }));
  return state;
}

// Sets (or with `null` clears) what a route answers for a business.
export function scriptTax(server: { accounts: Accounts }, businessId: string, route: TaxRoute, script: TaxScript | null): void {
  const business = server.accounts.businesses.get(businessId);
  if (!business) throw new Error(`no business ${businessId}`);
  const { scripts } = taxOf(business);
  if (script) scripts.set(route, script);
  else scripts.delete(route);
}

// The settings and periods the server holds for a business, as a test reads them back.
export function taxHeld(server: { accounts: Accounts }, businessId: string): { settings: Record<string, unknown> | null; periods: Record<string, unknown>[] } {
  const business = server.accounts.businesses.get(businessId);
  if (!business) throw new Error(`no business ${businessId}`);
  const { settings, periods } = taxOf(business);
  return { settings, periods };
}

function scripted(business: FakeBusiness, route: TaxRoute, otherwise: () => unknown): unknown {
  const script = taxOf(business).scripts.get(route);
  if (!script) return otherwise();
  return 'body' in script ? script.body : new Answer(script.refuse, { message: script.message ?? 'Refused' });
}

// What a real server checks of saved settings: a known regime and period type, rates from 0 to 100.
function settingsRefusal(body: Record<string, unknown>): string | null {
  if (body.regime !== undefined && !REGIMES.includes(String(body.regime))) return 'regime must be one of the regimes';
  if (body.periodType !== undefined && !PERIOD_TYPES.includes(String(body.periodType))) return 'periodType must be monthly, quarterly or annual';
  for (const rate of RATES) {
    const value = body[rate];
    if (value !== undefined && (typeof value !== 'number' || value < 0 || value > 100)) return `${rate} must be a number from 0 to 100`;
  }
  return null;
}

export const taxRoutes: Route[] = [
  {
    method: 'GET',
    pattern: /^\/tax\/settings$/,
    handler: ({ business }) => scripted(business, 'settings', () => taxOf(business).settings ?? new Answer(404, { message: 'Tax settings not found' })),
  },
  {
    method: 'PATCH',
    pattern: /^\/tax\/settings$/,
    handler: ({ business, body }) =>
      scripted(business, 'saveSettings', () => {
        const refusal = settingsRefusal(body);
        if (refusal) return new Answer(400, { message: refusal });
        const state = taxOf(business);
        state.settings = { ...(state.settings ?? {}), ...body };
        return state.settings;
      }),
  },
  { method: 'GET', pattern: /^\/tax\/periods$/, handler: ({ business }) => scripted(business, 'periods', () => taxOf(business).periods) },
  {
    method: 'POST',
    pattern: /^\/tax\/periods\/calculate$/,
    handler: ({ business, body }) =>
      scripted(business, 'calculate', () => {
        const now = new Date().toISOString();
        const figures = { revenue: 0, costOfGoods: 0, profit: 0, vatAmount: 0, incomeTaxAmount: 0, totalTax: 0 };
        const period = { id: randomUUID(), startDate: body.startDate, endDate: body.endDate, ...figures, overrideTotal: null, status: 'draft', notes: null, calculatedAt: now, createdAt: now, updatedAt: now };
        taxOf(business).periods.unshift(period);
        return period;
      }),
  },
  {
    method: 'PATCH',
    pattern: /^\/tax\/periods\/([^/]+)$/,
    handler: ({ business, body, params }) =>
      scripted(business, 'updatePeriod', () => {
        const period = taxOf(business).periods.find((held) => held.id === decodeURIComponent(params[0]));
        if (!period) return new Answer(404, { message: 'Tax period not found' });
        Object.assign(period, body, { updatedAt: new Date().toISOString() });
        return period;
      }),
  },
];
