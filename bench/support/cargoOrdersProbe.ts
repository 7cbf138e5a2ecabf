// Entry of the order-list benchmark's script sent into the shell's page: the app's own listCargoOrders over the
// page's desktop handle, timed in the page, with the bytes of its answer and of the same rows read whole.
import { listCargoOrders } from '@/cargo/repositories';
import type { CargoOrderFilters } from '@/cargo/types';
import { getDb } from '@/db/handle';

const cargoOrdersBench = {
  async listRound(businessId: string, filters: CargoOrderFilters): Promise<number[]> {
    const started = performance.now();
    const orders = await listCargoOrders(businessId, filters);
    const ms = performance.now() - started;
    if (orders.length === 0) throw new Error('the list is empty');
    return [ms];
  },
  // The list's answer as JSON, beside the newest 200 rows with every column (the proof photo among them).
  async answerBytes(businessId: string): Promise<{ listed: number; whole: number }> {
    const listed = JSON.stringify(await listCargoOrders(businessId, {})).length;
    const db = await getDb();
    const whole = JSON.stringify(await db.select('SELECT * FROM cargo_orders WHERE business_id = ? ORDER BY created_at DESC LIMIT 200', [businessId])).length;
    return { listed, whole };
  },
};

declare global {
  interface Window {
    cargoOrdersBench?: typeof cargoOrdersBench;
  }
}

window.cargoOrdersBench = cargoOrdersBench;
