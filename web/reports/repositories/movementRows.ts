// The stock movement report: the lines of the business's documents, newest first.
import { lineTotalMinorSql } from '@/app/money';
import { getDb } from '@/db/handle';
import type { SqlValue } from '@/db/types';
import type { MovementFilters, MovementRow, MovementTotals } from '../types';
import { minorSum, moneyOf, rangeCondition } from './reportSql';

export const MOVEMENT_ROW_LIMIT = 500;

type Row = Record<string, unknown>;

// Lines of archived products are left out; a transfer's warehouse is its source.
function movementFilter(businessId: string, filters: MovementFilters): { sql: string; values: SqlValue[] } {
  let sql = `FROM stock_operation_items i
     JOIN stock_operations o ON o.id = i.operation_id
     JOIN products p ON p.id = i.product_id
     JOIN warehouses w ON w.id = o.warehouse_id
     WHERE o.business_id = ? AND p.is_active = 1`;
  const values: SqlValue[] = [businessId];
  if (filters.productId) {
    sql += ' AND i.product_id = ?';
    values.push(filters.productId);
  }
  if (filters.warehouseId) {
    sql += ' AND o.warehouse_id = ?';
    values.push(filters.warehouseId);
  }
  const within = rangeCondition('o.created_at', filters);
  return { sql: sql + within.sql, values: [...values, ...within.values] };
}

export async function listMovementRows(businessId: string, filters: MovementFilters = {}): Promise<MovementRow[]> {
  const db = await getDb();
  const filter = movementFilter(businessId, filters);
  const rows = await db.select<Row>(
    `SELECT i.id, o.id AS operationId, o.type, o.document_number AS documentNumber, w.name AS warehouseName,
       p.name AS productName, p.sku, i.qty, i.price, ${lineTotalMinorSql('i.price', 'i.qty')} AS total, o.created_at AS createdAt
     ${filter.sql}
     ORDER BY o.created_at DESC, o.id DESC, i.id LIMIT ?`,
    [...filter.values, MOVEMENT_ROW_LIMIT],
  );
  return rows.map((row) => ({
    id: String(row.id),
    operationId: String(row.operationId),
    type: String(row.type),
    documentNumber: String(row.documentNumber ?? ''),
    warehouseName: String(row.warehouseName ?? ''),
    productName: String(row.productName ?? ''),
    sku: String(row.sku ?? ''),
    qty: Number(row.qty),
    price: Number(row.price),
    total: moneyOf(row.total),
    createdAt: String(row.createdAt),
  }));
}

// The count and the stock-in and stock-out amounts of every line the filter matches.
export async function getMovementTotals(businessId: string, filters: MovementFilters = {}): Promise<MovementTotals> {
  const db = await getDb();
  const filter = movementFilter(businessId, filters);
  const [row] = await db.select<Row>(
    `SELECT COUNT(*) AS count,
       ${minorSum('i.price', 'i.qty', "o.type = 'in'")} AS inTotal,
       ${minorSum('i.price', 'i.qty', "o.type = 'out'")} AS outTotal
     ${filter.sql}`,
    filter.values,
  );
  return { count: Number(row?.count ?? 0), inTotal: moneyOf(row?.inTotal), outTotal: moneyOf(row?.outTotal) };
}
