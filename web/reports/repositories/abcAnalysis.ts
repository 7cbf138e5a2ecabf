import { getDb } from '@/db/handle';
import { classifyAbc } from '../rules/abcClasses';
import type { AbcRow } from '../types';
import { minorSum } from './reportSql';

type Row = Record<string, unknown>;

// Every active product by its all-time stock-out revenue (those without sales with 0): the lines are summed per
// product once and the products looked up afterwards, so no index is built over the sums. Equal revenues go by
// name, then id.
export async function getAbcAnalysis(businessId: string): Promise<AbcRow[]> {
  const db = await getDb();
  const rows = await db.select<Row>(
    `WITH sold AS MATERIALIZED (
       SELECT i.product_id, ${minorSum('i.price', 'i.qty')} AS revenue
       FROM stock_operations o JOIN stock_operation_items i ON i.operation_id = o.id
       WHERE o.business_id = ? AND o.type = 'out'
       GROUP BY i.product_id)
     SELECT p.id, p.name, p.sku, s.revenue FROM sold s CROSS JOIN products p ON p.id = s.product_id
     WHERE p.business_id = ? AND p.is_active = 1
     UNION ALL
     SELECT p.id, p.name, p.sku, 0 FROM products p
     WHERE p.business_id = ? AND p.is_active = 1 AND p.id NOT IN (SELECT product_id FROM sold)
     ORDER BY revenue DESC, name, id`,
    [businessId, businessId, businessId],
  );
  return classifyAbc(rows.map((row) => ({ id: String(row.id), name: String(row.name), sku: String(row.sku ?? ''), revenueMinor: Number(row.revenue) })));
}
