import { getDb } from '@/db/handle';
import type { ExpiryAlertLevel, ExpiryBatch } from '../types';
import { toLocalIsoDate } from '@/i18n/formatDate';

export function expiryAlertLevel(days: number): ExpiryAlertLevel {
  if (days < 0) return 'expired';
  if (days <= 1) return 'critical';
  if (days <= 7) return 'warning';
  if (days <= 30) return 'notice';
  return 'ok';
}

interface BatchRow extends Omit<ExpiryBatch, 'alertLevel' | 'batchNumber' | 'qtyRemaining' | 'daysUntilExpiry'> {
  batchNumber: string;
  qtyRemaining: number | null;
  daysUntilExpiry: number | null;
}

// Batches per product, warehouse, batch number and expiry date with what is left of them, soonest first.
// Transfers, inventory counts and lines without an expiry date do not count. Days are counted between
// calendar dates, from the local date of today, so a batch expiring today has 0 days in every time zone.
export async function listExpiryBatches(businessId: string, today: string = toLocalIsoDate()): Promise<ExpiryBatch[]> {
  const db = await getDb();
  const rows = await db.select<BatchRow>(
    "SELECT i.product_id AS productId, p.name AS productName, p.sku AS sku, o.warehouse_id AS warehouseId, w.name AS warehouseName, COALESCE(i.batch_number, '') AS batchNumber, i.expires_at AS expiresAt, SUM(CASE o.type WHEN 'in' THEN i.qty WHEN 'out' THEN -i.qty ELSE i.qty END) AS qtyRemaining, CAST(julianday(i.expires_at) - julianday(?) AS INTEGER) AS daysUntilExpiry FROM stock_operation_items i JOIN stock_operations o ON o.id = i.operation_id JOIN products p ON p.id = i.product_id JOIN warehouses w ON w.id = o.warehouse_id WHERE o.business_id = ? AND o.type IN ('in', 'out', 'adjustment') AND p.is_active = 1 AND i.expires_at IS NOT NULL GROUP BY i.product_id, o.warehouse_id, COALESCE(i.batch_number, ''), i.expires_at HAVING qtyRemaining > 0 ORDER BY i.expires_at ASC",
    [today, businessId],
  );
  return rows.map((row) => {
    const days = row.daysUntilExpiry ?? 0;
    return {
      ...row,
      batchNumber: row.batchNumber === '' ? null : row.batchNumber,
      qtyRemaining: row.qtyRemaining ?? 0,
      daysUntilExpiry: days,
      alertLevel: expiryAlertLevel(days),
    };
  });
}
