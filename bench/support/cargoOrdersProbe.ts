// Entry of the order-list benchmark's page builds (Chromium's, and the script sent into the shell's page): the
// app's own listCargoOrders over the page's handle, timed in the page, with the bytes of its answer and of the
// same rows read whole.
import { listCargoOrders } from '@/cargo/repositories';
import type { CargoOrderFilters } from '@/cargo/types';
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';
import { cargoBenchSeed } from './cargoOrdersWork';

const cargoOrdersBench = {
  // Chromium's page: migrated, the business and the orders written; answers the schema. (The shell's file is
  // seeded before the shell starts.)
  async prepare(businessId: string): Promise<{ schema: string[]; persistent: boolean }> {
    await runMigrations();
    const db = await getDb();
    const schema = await db.select<{ sql: string }>("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%'");
    await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES (?, 'Shop', 'retail', '2026-01-01', '2026-01-01')", [businessId]);
    await db.transaction(async (tx) => {
      for (const { sql, values } of cargoBenchSeed()) await tx.execute(sql, values);
    });
    return { schema: schema.map((row) => row.sql), persistent: db.persistent };
  },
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
