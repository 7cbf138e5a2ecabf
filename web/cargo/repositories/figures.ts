import { getDb } from '@/db/handle';
import { nextOrderNumberAfter } from '../rules/orderNumber';
import type { CargoDashboardStats, CargoStats } from '../types';
import { localDayStart } from '@/i18n';

// Money summed in whole minor units, so the sum is exact.
const centsSum = (column: string, condition: string) => `COALESCE(SUM(CASE WHEN ${condition} THEN CAST(ROUND(${column} * 100) AS INTEGER) END), 0) / 100.0`;

export async function getCargoStats(businessId: string): Promise<CargoStats> {
  const db = await getDb();
  const [orders] = await db.select<Record<string, number>>(
    `SELECT COUNT(*) AS total_orders,
       COALESCE(SUM(status = 'pending'), 0) AS pending,
       COALESCE(SUM(status IN ('assigned', 'picked_up', 'in_transit')), 0) AS in_progress,
       COALESCE(SUM(status = 'delivered'), 0) AS delivered,
       COALESCE(SUM(status = 'failed'), 0) AS failed,
       ${centsSum('shipping_cost', "status = 'delivered'")} AS total_revenue,
       ${centsSum('cod_amount', "status = 'delivered'")} AS total_cod
     FROM cargo_orders WHERE business_id = ?`,
    [businessId],
  );
  const [fleet] = await db.select<Record<string, number>>(
    `SELECT (SELECT COUNT(*) FROM cargo_drivers WHERE business_id = ? AND status <> 'inactive') AS active_drivers,
       (SELECT COUNT(*) FROM cargo_vehicles WHERE business_id = ? AND status = 'active') AS active_vehicles`,
    [businessId, businessId],
  );
  return {
    totalOrders: orders?.total_orders ?? 0,
    pending: orders?.pending ?? 0,
    inProgress: orders?.in_progress ?? 0,
    delivered: orders?.delivered ?? 0,
    failed: orders?.failed ?? 0,
    totalRevenue: orders?.total_revenue ?? 0,
    totalCod: orders?.total_cod ?? 0,
    activeDrivers: fleet?.active_drivers ?? 0,
    activeVehicles: fleet?.active_vehicles ?? 0,
  };
}

export async function getCargoDashboardStats(businessId: string, now: Date = new Date()): Promise<CargoDashboardStats> {
  const db = await getDb();
  const [row] = await db.select<Record<string, number>>(
    `SELECT COALESCE(SUM(status IN ('assigned', 'picked_up', 'in_transit')), 0) AS active_deliveries,
       COALESCE(SUM(status = 'pending'), 0) AS pending_orders,
       COALESCE(SUM(status = 'delivered' AND delivered_at >= ?), 0) AS today_delivered
     FROM cargo_orders WHERE business_id = ?`,
    [localDayStart(now), businessId],
  );
  return { activeDeliveries: row?.active_deliveries ?? 0, pendingOrders: row?.pending_orders ?? 0, todayDelivered: row?.today_delivered ?? 0 };
}

export async function countPendingIncomingOrders(businessId: string): Promise<number> {
  const db = await getDb();
  const [row] = await db.select<{ cnt: number }>(
    "SELECT COUNT(*) AS cnt FROM cargo_orders WHERE business_id = ? AND status = 'pending' AND source IN ('customer', 'shop')",
    [businessId],
  );
  return row?.cnt ?? 0;
}

// After the largest "CRG-<digits>" number of the business, so a deletion never makes a number come back.
export async function nextCargoOrderNumber(businessId: string): Promise<string> {
  const db = await getDb();
  const [row] = await db.select<{ largest: number | null }>(
    `SELECT MAX(CAST(substr(order_number, 5) AS INTEGER)) AS largest FROM cargo_orders
     WHERE business_id = ? AND order_number GLOB 'CRG-[0-9]*' AND substr(order_number, 5) NOT GLOB '*[^0-9]*'`,
    [businessId],
  );
  return nextOrderNumberAfter(row?.largest ?? null);
}
