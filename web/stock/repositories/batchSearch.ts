import type { SearchFunction } from '@/app/featureContract';
import { getDb } from '@/db/handle';
import { matchAny } from '@/db/likePatterns';
import { fillPlaceholders, translate } from '@/i18n';

interface BatchRow {
  product_name: string;
  batch_number: string;
  expires_at: string;
  days_until_expiry: number | null;
}

function expiryMeta(days: number | null): string {
  const d = days ?? 0;
  if (d < 0) return fillPlaceholders(translate('search.expiredDays', 'Просрочено {days} дн. назад'), { days: Math.abs(d) });
  if (d === 0) return translate('search.expiresToday', 'Истекает сегодня');
  return fillPlaceholders(translate('search.daysUntilExpiry', 'Осталось {days} дн.'), { days: d });
}

// Batches of active products by batch number or product name, soonest expiry first, half the palette's limit.
export const searchBatches: SearchFunction = async (businessId, patterns, limit) => {
  const match = matchAny(['i.batch_number', 'p.name'], patterns);
  const db = await getDb();
  const rows = await db.select<BatchRow>(
    `SELECT p.name AS product_name, p.sku, i.batch_number, i.expires_at, CAST(julianday(i.expires_at) - julianday('now') AS INTEGER) AS days_until_expiry FROM stock_operation_items i JOIN stock_operations o ON o.id = i.operation_id JOIN products p ON p.id = i.product_id WHERE o.business_id = ? AND p.is_active = 1 AND i.expires_at IS NOT NULL AND i.batch_number IS NOT NULL AND ${match.sql} GROUP BY i.batch_number, i.expires_at ORDER BY i.expires_at ASC LIMIT ?`,
    [businessId, ...match.values, Math.ceil(limit / 2)],
  );
  return rows.map((b) => ({
    id: `batch-${b.batch_number}-${b.expires_at}`,
    type: 'batch',
    title: b.batch_number,
    subtitle: b.product_name,
    meta: expiryMeta(b.days_until_expiry),
    path: '/expiry',
    presearch: b.batch_number,
  }));
};
