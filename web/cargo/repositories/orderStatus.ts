import { nowIso, runInWriteScope } from '@/account/sync';
import type { DbHandle } from '@/db/types';
import { canMoveOrder, driverStatusAfter, ON_THE_ROAD } from '../rules/statusMachine';
import type { CargoOrderStatus } from '../types';
import { holdRowsOf, insertRow, newId } from './rowWrites';

export class CargoStatusError extends Error {
  constructor(
    readonly from: CargoOrderStatus | null,
    readonly to: CargoOrderStatus,
  ) {
    super(from === null ? 'The order no longer exists' : `An order "${from}" cannot become "${to}"`);
    this.name = 'CargoStatusError';
  }
}

// The driver out with the order, or back once it is closed; his other orders on the road keep him out.
async function changeDriver(tx: DbHandle, driverId: string, orderId: string, status: CargoOrderStatus, t: string) {
  const [others] = await tx.select<{ n: number }>(
    `SELECT COUNT(*) AS n FROM cargo_orders WHERE driver_id = ? AND id <> ? AND status IN (${ON_THE_ROAD.map(() => '?').join(', ')})`,
    [driverId, orderId, ...ON_THE_ROAD],
  );
  const driverStatus = driverStatusAfter(status, others.n);
  if (!driverStatus) return null;
  // An inactive driver stays inactive when an order of his is closed.
  await tx.execute(
    `UPDATE cargo_drivers SET status = CASE WHEN status = 'inactive' AND ? = 'active' THEN status ELSE ? END,
       total_deliveries = total_deliveries + ?, updated_at = ? WHERE id = ?`,
    [driverStatus, driverStatus, status === 'delivered' ? 1 : 0, t, driverId],
  );
  return driverStatus;
}

// The order, its history row and its driver in one transaction, checked against the status stored now, so a
// stale screen cannot move an order another device already closed. Queued after the commit as whole rows.
export async function setCargoOrderStatus(orderId: string, businessId: string, status: CargoOrderStatus, note?: string | null): Promise<void> {
  const t = nowIso();
  const historyId = newId();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    const [order] = await tx.select<{ status: CargoOrderStatus; driver_id: string | null }>(
      'SELECT status, driver_id FROM cargo_orders WHERE id = ? AND business_id = ?',
      [orderId, businessId],
    );
    if (!order) throw new CargoStatusError(null, status);
    if (!canMoveOrder(order.status, status)) throw new CargoStatusError(order.status, status);

    const stamp = status === 'picked_up' ? 'picked_up_at' : status === 'delivered' ? 'delivered_at' : null;
    await tx.execute(`UPDATE cargo_orders SET status = ?, updated_at = ?${stamp ? `, ${stamp} = ?` : ''} WHERE id = ?`, stamp ? [status, t, t, orderId] : [status, t, orderId]);
    await insertRow(tx, 'cargo_status_history', { id: historyId, order_id: orderId, business_id: businessId, status, notes: note ?? null, created_at: t });

    const driverStatus = order.driver_id ? await changeDriver(tx, order.driver_id, orderId, status, t) : null;
    await holdRowsOf(tx, held, 'cargo_orders', [orderId]);
    await holdRowsOf(tx, held, 'cargo_status_history', [historyId]);
    if (order.driver_id && driverStatus) await holdRowsOf(tx, held, 'cargo_drivers', [order.driver_id]);
  });
}
