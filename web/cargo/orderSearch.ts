import type { SearchFunction } from '@/app/featureContract';
import { getDb } from '@/db/handle';
import { matchAny } from '@/db/likePatterns';
import { translate } from '@/i18n';
import { orderStatusText } from './orderStatusText';

interface CargoRow {
  id: string;
  order_number: string | number;
  recipient_name: string | null;
  status: string;
}

// Cargo orders by number, recipient or address, newest first.
export const searchOrders: SearchFunction = async (businessId, patterns, limit) => {
  const match = matchAny(['order_number', 'recipient_name', 'recipient_address'], patterns);
  const db = await getDb();
  const rows = await db.select<CargoRow>(
    `SELECT id, order_number, recipient_name, status, shipping_cost FROM cargo_orders WHERE business_id = ? AND ${match.sql} ORDER BY created_at DESC LIMIT ?`,
    [businessId, ...match.values, limit],
  );
  return rows.map((o) => ({
    id: o.id,
    type: 'order',
    title: `${translate('search.order', 'Заказ')} #${o.order_number}`,
    subtitle: o.recipient_name ?? '',
    meta: orderStatusText(o.status),
    path: '/cargo',
    presearch: String(o.order_number),
  }));
};
