// Pieces the report statements share.
import { fromMinor, lineTotalMinorSql } from '@/app/money';
import type { SqlValue } from '@/db/types';
import type { DateRange } from '../types';

// Money is summed in minor units, each amount rounded first, so sums and comparisons stay exact. `when` keeps
// only the rows it holds for.
export function minorSum(price: string, qty: string, when?: string): string {
  const amount = lineTotalMinorSql(price, qty);
  return `COALESCE(SUM(${when ? `CASE WHEN ${when} THEN ${amount} ELSE 0 END` : amount}), 0)`;
}

export function moneyOf(minor: unknown): number {
  return fromMinor(BigInt(Number(minor ?? 0)));
}

// The half-open range on an ISO time column, each bound only when given.
export function rangeCondition(column: string, range: DateRange): { sql: string; values: SqlValue[] } {
  let sql = '';
  const values: SqlValue[] = [];
  if (range.dateFrom) {
    sql += ` AND ${column} >= ?`;
    values.push(range.dateFrom);
  }
  if (range.dateTo) {
    sql += ` AND ${column} < ?`;
    values.push(range.dateTo);
  }
  return { sql, values };
}

// The products the low-stock count and list look at, and a product's stock over all warehouses (0 without rows).
export const LOW_STOCK_CONDITION = 'p.business_id = ? AND p.is_active = 1 AND p.min_stock > 0';
export const PRODUCT_STOCK = 'COALESCE((SELECT SUM(qty) FROM stock_levels WHERE product_id = p.id), 0)';
