import { apiClient } from '@/account/api/apiClient';
import { getApiErrorMessage, getApiErrorStatus } from '@/account/api/errors';
import { isOnlineMode } from '@/account/api/onlineMode';
import { runInWriteScope } from '@/account/sync';
import type { DbHandle } from '@/db/types';
import { getDb } from '@/db/handle';

// The server refused the delete: its message, and the order stays.
export class CargoDeleteRefused extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'CargoDeleteRefused';
  }
}

const deleteRows = (tx: DbHandle, orderId: string) =>
  tx.batch([
    { sql: 'DELETE FROM cargo_order_items WHERE order_id = ?', values: [orderId] },
    { sql: 'DELETE FROM cargo_status_history WHERE order_id = ?', values: [orderId] },
    { sql: 'DELETE FROM cargo_orders WHERE id = ?', values: [orderId] },
  ]);

// A refusal the user must see: a 4xx other than "not there" and "too many requests".
function isRefusal(status: number | undefined): boolean {
  return status !== undefined && status >= 400 && status < 500 && status !== 404 && status !== 429;
}

// Online, the server deletes first: its yes also deletes the local rows (nothing queued), its refusal keeps the
// order. No network, a missing order, a server fault or a rate limit fall back to the local delete, queued.
export async function deleteCargoOrder(orderId: string): Promise<void> {
  if (isOnlineMode()) {
    try {
      await apiClient.delete(`/cargo/orders/${encodeURIComponent(orderId)}`);
      const db = await getDb();
      await db.transaction((tx) => deleteRows(tx, orderId));
      return;
    } catch (error) {
      if (isRefusal(getApiErrorStatus(error))) throw new CargoDeleteRefused(getApiErrorMessage(error, 'Refused'));
      console.warn(`[onlineMode] DELETE /cargo/orders/${orderId} failed, deleting locally:`, error);
    }
  }
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await deleteRows(tx, orderId);
    held.delete('cargo_orders', orderId);
  });
}
