// The page record, its address check, the custom-page request and the shop's orders, all on the server.
import { businessPageApi } from '@/account/api/endpoints';
import type { PageForm } from './pageForm';
import { pageSaveBody } from './pageForm';
import { slugStateOf, type SlugState } from './editorRules';

export interface MyPageAnswer {
  page: Record<string, unknown> | null;
  suggestedSlug: string | null;
  modules: string[];
  templates: unknown[];
}

export interface CustomPageRequest {
  status: string;
  createdAt?: string;
}

export interface ShopOrder {
  id: string;
  orderNumber: string;
  recipientName: string;
  recipientPhone: string | null;
  createdAt: string;
  status: string;
  codAmount: number | null;
}

export const SHOP_ORDERS_SHOWN = 20;

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);
const textOf = (value: unknown): string => (typeof value === 'string' ? value : value === null || value === undefined ? '' : String(value));

export async function fetchMyPage(): Promise<MyPageAnswer> {
  const { data } = await businessPageApi.get();
  if (!isObject(data)) throw new Error('Unexpected answer');
  return {
    page: isObject(data.page) ? data.page : null,
    suggestedSlug: typeof data.suggestedSlug === 'string' ? data.suggestedSlug : null,
    modules: Array.isArray(data.modules) ? data.modules.filter((m): m is string => typeof m === 'string') : [],
    templates: Array.isArray(data.templates) ? data.templates : [],
  };
}

export async function checkSlugAvailability(slug: string): Promise<SlugState> {
  const { data } = await businessPageApi.slugAvailability(slug);
  return slugStateOf(isObject(data) ? data : {});
}

export async function saveMyPage(form: PageForm, publicModules: readonly string[]): Promise<void> {
  await businessPageApi.save(pageSaveBody(form, publicModules));
}

export async function fetchCustomPageRequest(): Promise<CustomPageRequest | null> {
  const { data } = await businessPageApi.customRequestStatus();
  return isObject(data) && typeof data.status === 'string' ? { status: data.status, createdAt: typeof data.createdAt === 'string' ? data.createdAt : undefined } : null;
}

export async function sendCustomPageRequest(body: { options: string[]; description: string; contact?: string }): Promise<void> {
  await businessPageApi.requestCustom(body);
}

function toShopOrder(entry: Record<string, unknown>): ShopOrder {
  const amount = Number(entry.codAmount);
  return {
    id: textOf(entry.id),
    orderNumber: textOf(entry.orderNumber),
    recipientName: textOf(entry.recipientName),
    recipientPhone: textOf(entry.recipientPhone) || null,
    createdAt: textOf(entry.createdAt),
    status: textOf(entry.status),
    codAmount: entry.codAmount === null || entry.codAmount === undefined || !Number.isFinite(amount) ? null : amount,
  };
}

// The newest orders placed in the shop, as many as the card shows.
export async function fetchShopOrders(): Promise<ShopOrder[]> {
  const { data } = await businessPageApi.shopOrders();
  const list: unknown[] = Array.isArray(data) ? data : [];
  return list.filter(isObject).slice(0, SHOP_ORDERS_SHOWN).map(toShopOrder);
}
