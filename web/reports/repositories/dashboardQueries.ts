// The dashboard's figures: one statement each.
import { getDb } from '@/db/handle';
import type { DashboardStats, DateRange, PeriodStats, RecentOperation, TopProduct } from '../types';
import { LOW_STOCK_CONDITION, minorSum, moneyOf, PRODUCT_STOCK, rangeCondition } from './reportSql';

type Row = Record<string, unknown>;


export async function getDashboardStats(businessId: string): Promise<DashboardStats> {
  const db = await getDb();
  const [row] = await db.select<Row>(
    `SELECT
       (SELECT ${minorSum('p.purchase_price', 'sl.qty')} FROM stock_levels sl JOIN products p ON p.id = sl.product_id
         WHERE p.business_id = ? AND p.is_active = 1) AS stockValue,
       (SELECT COUNT(*) FROM products WHERE business_id = ? AND is_active = 1) AS productCount,
       (SELECT COUNT(*) FROM warehouses WHERE business_id = ?) AS warehouseCount,
       (SELECT COUNT(*) FROM products p WHERE ${LOW_STOCK_CONDITION}
         AND ${PRODUCT_STOCK} < p.min_stock) AS lowStockCount`,
    [businessId, businessId, businessId, businessId],
  );
  return {
    stockValue: moneyOf(row?.stockValue),
    productCount: Number(row?.productCount ?? 0),
    warehouseCount: Number(row?.warehouseCount ?? 0),
    lowStockCount: Number(row?.lowStockCount ?? 0),
  };
}

// The newest operations first (ties by id), each with its line count and value.
export async function listRecentOperations(businessId: string, limit = 8, range: DateRange = {}): Promise<RecentOperation[]> {
  const db = await getDb();
  const within = rangeCondition('o.created_at', range);
  const rows = await db.select<Row>(
    // The newest operations first, then the lines of those only: where the planner sorts every operation (as
    // SQLite's WebAssembly build does for "all time"), it does not count and sum the lines of each.
    `SELECT r.id, r.type, r.documentNumber, r.warehouseName, r.createdAt,
       (SELECT COUNT(*) FROM stock_operation_items i WHERE i.operation_id = r.id) AS itemCount,
       (SELECT ${minorSum('i.price', 'i.qty')} FROM stock_operation_items i WHERE i.operation_id = r.id) AS totalValue
     FROM (SELECT o.id, o.type, o.document_number AS documentNumber, w.name AS warehouseName, o.created_at AS createdAt
           FROM stock_operations o JOIN warehouses w ON w.id = o.warehouse_id
           WHERE o.business_id = ?${within.sql}
           ORDER BY o.created_at DESC, o.id DESC LIMIT ?) r
     ORDER BY r.createdAt DESC, r.id DESC`,
    [businessId, ...within.values, limit],
  );
  return rows.map((row) => ({
    id: String(row.id),
    type: String(row.type),
    documentNumber: String(row.documentNumber ?? ''),
    warehouseName: String(row.warehouseName ?? ''),
    itemCount: Number(row.itemCount),
    totalValue: moneyOf(row.totalValue),
    createdAt: String(row.createdAt),
  }));
}

// Active products by what their stock-out lines brought in: the lines are summed per product first and the
// products looked up afterwards (CROSS JOIN keeps that order). Equal values go by name, then id.
export async function listTopProducts(businessId: string, limit = 5, range: DateRange = {}): Promise<TopProduct[]> {
  const db = await getDb();
  const within = rangeCondition('o.created_at', range);
  const rows = await db.select<Row>(
    `SELECT p.id, p.name, p.sku, t.outValue, t.outQty
     FROM (SELECT i.product_id, ${minorSum('i.price', 'i.qty')} AS outValue, SUM(i.qty) AS outQty
           FROM stock_operations o JOIN stock_operation_items i ON i.operation_id = o.id
           WHERE o.business_id = ? AND o.type = 'out'${within.sql}
           GROUP BY i.product_id) t
     CROSS JOIN products p ON p.id = t.product_id
     WHERE p.business_id = ? AND p.is_active = 1
     ORDER BY t.outValue DESC, p.name, p.id LIMIT ?`,
    [businessId, ...within.values, businessId, limit],
  );
  return rows.map((row) => ({
    id: String(row.id),
    name: String(row.name),
    sku: String(row.sku ?? ''),
    outValue: moneyOf(row.outValue),
    outQty: Number(row.outQty ?? 0),
  }));
}

// Revenue (stock-outs), stock-ins and the number of operations of every type, those without lines included.
export async function getPeriodStats(businessId: string, range: DateRange = {}): Promise<PeriodStats> {
  const db = await getDb();
  const within = rangeCondition('o.created_at', range);
  const [row] = await db.select<Row>(
    `SELECT ${minorSum('i.price', 'i.qty', "o.type = 'out'")} AS revenue,
       ${minorSum('i.price', 'i.qty', "o.type = 'in'")} AS stockIn,
       COUNT(DISTINCT o.id) AS operationsCount
     FROM stock_operations o LEFT JOIN stock_operation_items i ON i.operation_id = o.id
     WHERE o.business_id = ?${within.sql}`,
    [businessId, ...within.values],
  );
  return { revenue: moneyOf(row?.revenue), stockIn: moneyOf(row?.stockIn), operationsCount: Number(row?.operationsCount ?? 0) };
}

// Stock-outs to any counterparty less every client payment of the business, never below 0.
export async function getClientDebtTotal(businessId: string): Promise<number> {
  const db = await getDb();
  const [row] = await db.select<Row>(
    `SELECT MAX(0,
       (SELECT ${minorSum('i.price', 'i.qty')} FROM stock_operations o JOIN stock_operation_items i ON i.operation_id = o.id
         WHERE o.business_id = ? AND o.type = 'out' AND o.counterparty_id IS NOT NULL)
       - (SELECT ${minorSum('amount', '1')} FROM client_payments WHERE business_id = ?)) AS debt`,
    [businessId, businessId],
  );
  return moneyOf(row?.debt);
}
