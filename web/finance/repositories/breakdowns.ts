// Profit of a period by product, by client and by warehouse, and the clients' all-time debts; one statement each.
import { subtractMoney } from '@/app/money';
import { getDb } from '@/db/handle';
import { marginPct } from '../rules/margin';
import type { ClientDebtRow, ClientProfitRow, ProductProfitRow, WarehouseProfitRow } from '../types';
import { CLIENT_BALANCES, COGS, IN_PERIOD, REVENUE, SALES_LINES } from './salesSql';

const withProfit = <T extends { revenue: number; cogs: number }>(row: T) => {
  const grossProfit = subtractMoney(row.revenue, row.cogs);
  return { ...row, grossProfit, marginPct: marginPct(grossProfit, row.revenue) };
};

// Every active product, those without sales in the period with zeros.
export async function fetchProfitByProduct(businessId: string, from: string, to: string): Promise<ProductProfitRow[]> {
  const rows = await (await getDb()).select<Omit<ProductProfitRow, 'grossProfit' | 'marginPct'>>(
    `WITH sold AS (
        SELECT oi.product_id, SUM(oi.qty) AS qty, ${REVENUE} AS revenue, ${COGS} AS cogs
        FROM ${SALES_LINES} AND ${IN_PERIOD} GROUP BY oi.product_id
      )
    SELECT p.id, p.name, p.sku, COALESCE(sold.qty, 0) AS qtySold, COALESCE(sold.revenue, 0) AS revenue, COALESCE(sold.cogs, 0) AS cogs
    FROM products p LEFT JOIN sold ON sold.product_id = p.id
    WHERE p.business_id = ? AND p.is_active = 1
    ORDER BY revenue DESC, p.name`,
    [businessId, from, to, businessId],
  );
  return rows.map((row) => withProfit({ ...row, sku: row.sku ?? '' }));
}

// Every client; the debt is all-time purchases less all-time payments, never below 0.
export async function fetchProfitByClient(businessId: string, from: string, to: string): Promise<ClientProfitRow[]> {
  const rows = await (await getDb()).select<Omit<ClientProfitRow, 'grossProfit' | 'marginPct'>>(
    `WITH sold AS (
        SELECT o.counterparty_id AS client_id, ${REVENUE} AS revenue, ${COGS} AS cogs
        FROM ${SALES_LINES} AND o.counterparty_id IS NOT NULL AND ${IN_PERIOD} GROUP BY o.counterparty_id
      ),
      ${CLIENT_BALANCES}
    SELECT c.id, c.name, c.phone, COALESCE(sold.revenue, 0) AS revenue, COALESCE(sold.cogs, 0) AS cogs,
           COALESCE(payments.total, 0) AS totalPaid, MAX(0, ROUND(COALESCE(purchases.total, 0) - COALESCE(payments.total, 0), 2)) AS debt
    FROM counterparties c
      LEFT JOIN sold ON sold.client_id = c.id
      LEFT JOIN purchases ON purchases.client_id = c.id
      LEFT JOIN payments ON payments.client_id = c.id
    WHERE c.business_id = ? AND c.kind = 'client'
    ORDER BY revenue DESC, c.name`,
    [businessId, from, to, businessId, businessId, businessId],
  );
  return rows.map((row) => withProfit({ ...row, phone: row.phone || null }));
}

// Every warehouse, archived ones too; the documents counted are the period's "out" documents from it.
export async function fetchProfitByWarehouse(businessId: string, from: string, to: string): Promise<WarehouseProfitRow[]> {
  const rows = await (await getDb()).select<Omit<WarehouseProfitRow, 'grossProfit' | 'marginPct'>>(
    `WITH sold AS (
        SELECT o.warehouse_id, COALESCE(SUM(oi.qty * oi.price), 0) AS revenue, COALESCE(SUM(oi.qty * p.purchase_price), 0) AS cogs,
               COUNT(DISTINCT o.id) AS operations
        FROM stock_operations o
          LEFT JOIN stock_operation_items oi ON oi.operation_id = o.id
          LEFT JOIN products p ON p.id = oi.product_id
        WHERE o.business_id = ? AND o.type = 'out' AND ${IN_PERIOD}
        GROUP BY o.warehouse_id
      )
    SELECT w.id, w.name, COALESCE(sold.revenue, 0) AS revenue, COALESCE(sold.cogs, 0) AS cogs, COALESCE(sold.operations, 0) AS operationsCount
    FROM warehouses w LEFT JOIN sold ON sold.warehouse_id = w.id
    WHERE w.business_id = ?
    ORDER BY revenue DESC, w.name`,
    [businessId, from, to, businessId],
  );
  return rows.map(withProfit);
}

// Clients whose all-time purchases exceed their all-time payments, the largest debt first.
export async function fetchClientDebts(businessId: string): Promise<ClientDebtRow[]> {
  return (await getDb()).select<ClientDebtRow>(
    `WITH ${CLIENT_BALANCES}
    SELECT c.id AS clientId, c.name AS clientName, NULLIF(c.phone, '') AS phone, COALESCE(purchases.total, 0) AS totalPurchases,
           COALESCE(payments.total, 0) AS totalPaid, ROUND(COALESCE(purchases.total, 0) - COALESCE(payments.total, 0), 2) AS debt
    FROM counterparties c
      LEFT JOIN purchases ON purchases.client_id = c.id
      LEFT JOIN payments ON payments.client_id = c.id
    WHERE c.business_id = ? AND c.kind = 'client' AND ROUND(COALESCE(purchases.total, 0) - COALESCE(payments.total, 0), 2) > 0
    ORDER BY debt DESC, c.name`,
    [businessId, businessId, businessId],
  );
}
