import { getDb } from '@/db/handle';
import { fillPlaceholders, formatMoney, translate } from '@/i18n';
import type { SearchResult } from './searchResultTypes';

const CARGO_STATUS_TEXTS: Readonly<Record<string, [key: string, fallback: string]>> = {
  pending: ['cargo.order.status.pending', 'Ожидает'],
  assigned: ['cargo.order.status.assigned', 'Назначен'],
  picked_up: ['cargo.order.status.picked_up', 'Забран'],
  in_transit: ['cargo.order.status.inProgress', 'В пути'],
  delivered: ['cargo.order.status.delivered', 'Доставлен'],
  failed: ['cargo.order.status.failed', 'Не доставлен'],
  cancelled: ['cargo.order.status.cancelled', 'Отменён'],
};

function cargoStatusText(status: string): string {
  const text = CARGO_STATUS_TEXTS[status];
  return text ? translate(...text) : status;
}

function expiryMeta(days: number | null): string {
  const d = days ?? 0;
  if (d < 0) return fillPlaceholders(translate('search.expiredDays', 'Просрочено {days} дн. назад'), { days: Math.abs(d) });
  if (d === 0) return translate('search.expiresToday', 'Истекает сегодня');
  return fillPlaceholders(translate('search.daysUntilExpiry', 'Осталось {days} дн.'), { days: d });
}

interface ProductRow {
  id: string;
  name: string;
  sku: string | null;
  sale_price: number | null;
}
interface CounterpartyRow {
  id: string;
  name: string;
  kind: string;
  phone: string | null;
}
interface CargoRow {
  id: string;
  order_number: string | number;
  recipient_name: string | null;
  status: string;
}
interface ClientRow {
  id: string;
  name: string;
  phone: string | null;
}
interface BatchRow {
  product_name: string;
  batch_number: string;
  expires_at: string;
  days_until_expiry: number | null;
}

// SQLite's LIKE ignores case for ASCII letters only, so Cyrillic text is also tried lower-case, upper-case and
// capitalised: "хлеб" finds "Хлеб ржаной".
export function casePatterns(query: string): string[] {
  const lower = query.toLocaleLowerCase('ru-RU');
  const capitalised = lower.charAt(0).toLocaleUpperCase('ru-RU') + lower.slice(1);
  return [...new Set([query, lower, query.toLocaleUpperCase('ru-RU'), capitalised])].map((variant) => `%${variant}%`);
}

// "(a LIKE ? OR a LIKE ? OR b LIKE ? ...)" over the columns and every pattern, with its values.
function matchAny(columns: string[], patterns: string[]): { sql: string; values: string[] } {
  const terms = columns.flatMap((column) => patterns.map(() => `${column} LIKE ?`));
  return { sql: `(${terms.join(' OR ')})`, values: columns.flatMap(() => patterns) };
}

// Products, counterparties, cargo orders, CRM clients and batches of the business matching the text.
export async function searchEverything(businessId: string, text: string, limit = 6): Promise<SearchResult[]> {
  const query = text.trim();
  if (!query) return [];
  const patterns = casePatterns(query);
  const db = await getDb();
  const results: SearchResult[] = [];

  const productMatch = matchAny(['name', 'sku', 'barcode'], patterns);
  const products = await db.select<ProductRow>(
    `SELECT id, name, sku, sale_price, is_active FROM products WHERE business_id = ? AND parent_id IS NULL AND is_active = 1 AND ${productMatch.sql} ORDER BY name LIMIT ?`,
    [businessId, ...productMatch.values, limit],
  );
  for (const p of products) {
    results.push({
      id: p.id,
      type: 'product',
      title: p.name,
      subtitle: p.sku ? `SKU: ${p.sku}` : translate('search.noSku', 'Без SKU'),
      meta: formatMoney(p.sale_price ?? 0),
      path: '/products',
      presearch: p.name,
    });
  }

  const counterpartyMatch = matchAny(['name', 'phone', 'email'], patterns);
  const counterparties = await db.select<CounterpartyRow>(
    `SELECT id, name, kind, phone FROM counterparties WHERE business_id = ? AND ${counterpartyMatch.sql} ORDER BY name LIMIT ?`,
    [businessId, ...counterpartyMatch.values, limit],
  );
  for (const c of counterparties) {
    results.push({
      id: c.id,
      type: 'counterparty',
      title: c.name,
      subtitle: c.kind === 'supplier' ? translate('search.supplier', 'Поставщик') : translate('search.client', 'Покупатель'),
      meta: c.phone ?? '',
      path: '/counterparties',
      presearch: c.name,
    });
  }

  const orderMatch = matchAny(['order_number', 'recipient_name', 'recipient_address'], patterns);
  const orders = await db.select<CargoRow>(
    `SELECT id, order_number, recipient_name, status, shipping_cost FROM cargo_orders WHERE business_id = ? AND ${orderMatch.sql} ORDER BY created_at DESC LIMIT ?`,
    [businessId, ...orderMatch.values, limit],
  );
  for (const o of orders) {
    results.push({
      id: o.id,
      type: 'order',
      title: `${translate('search.order', 'Заказ')} #${o.order_number}`,
      subtitle: o.recipient_name ?? '',
      meta: cargoStatusText(o.status),
      path: '/cargo',
      presearch: String(o.order_number),
    });
  }

  const counterpartyIds = new Set(counterparties.map((c) => c.id));
  const clientMatch = matchAny(['name', 'phone'], patterns);
  const clients = await db.select<ClientRow>(
    `SELECT id, name, phone, tags FROM counterparties WHERE business_id = ? AND kind = 'client' AND ${clientMatch.sql} ORDER BY name LIMIT ?`,
    [businessId, ...clientMatch.values, limit],
  );
  for (const c of clients) {
    if (counterpartyIds.has(c.id)) continue;
    results.push({
      id: c.id,
      type: 'client',
      title: c.name,
      subtitle: translate('search.crmClient', 'Клиент CRM'),
      meta: c.phone ?? '',
      path: '/crm',
      presearch: c.name,
    });
  }

  const batchMatch = matchAny(['i.batch_number', 'p.name'], patterns);
  const batches = await db.select<BatchRow>(
    `SELECT p.name AS product_name, p.sku, i.batch_number, i.expires_at, CAST(julianday(i.expires_at) - julianday('now') AS INTEGER) AS days_until_expiry FROM stock_operation_items i JOIN stock_operations o ON o.id = i.operation_id JOIN products p ON p.id = i.product_id WHERE o.business_id = ? AND p.is_active = 1 AND i.expires_at IS NOT NULL AND i.batch_number IS NOT NULL AND ${batchMatch.sql} GROUP BY i.batch_number, i.expires_at ORDER BY i.expires_at ASC LIMIT ?`,
    [businessId, ...batchMatch.values, Math.ceil(limit / 2)],
  );
  for (const b of batches) {
    results.push({
      id: `batch-${b.batch_number}-${b.expires_at}`,
      type: 'batch',
      title: b.batch_number,
      subtitle: b.product_name,
      meta: expiryMeta(b.days_until_expiry),
      path: '/expiry',
      presearch: b.batch_number,
    });
  }
  return results;
}
