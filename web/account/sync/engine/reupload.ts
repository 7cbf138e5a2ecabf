import { getDb } from '@/db/handle';
import { runPush } from '../push';
import { useSyncStore } from '../syncState';
import { asUpserts, selectOrNothing, stockLevelRows, toLocalRows, type LocalRow } from './localRows';

export const REUPLOAD_TABLES = [
  'cargo_vehicles',
  'cargo_drivers',
  'cargo_orders',
  'cargo_order_items',
  'cargo_status_history',
  'cargo_maintenance',
  'inventory_sessions',
  'supply_contracts',
  'client_comments',
  'client_reminders',
  'client_prices',
  'client_payments',
] as const;

const SUPPLY_CHILDREN = ['supply_contract_items', 'supply_schedules', 'supply_payments'] as const;

export const reuploadMarkKey = (businessId: string) => `velmar-reupload-cargo-crm-inventory-supply-v3:${businessId}`;

function markPresent(businessId: string): boolean {
  try {
    return localStorage.getItem(reuploadMarkKey(businessId)) !== null;
  } catch {
    return true;
  }
}

// Once per business and installation: queues rows of tables that older versions never synced.
export async function reuploadOnce(businessId: string): Promise<void> {
  if (!businessId || markPresent(businessId)) return;
  const db = await getDb();
  const rows: LocalRow[] = [];
  for (const table of REUPLOAD_TABLES) {
    rows.push(...toLocalRows(table, await selectOrNothing(db, `SELECT * FROM ${table} WHERE business_id = ?`, [businessId])));
  }
  rows.push(
    ...toLocalRows(
      'inventory_lines',
      await selectOrNothing(
        db,
        'SELECT l.* FROM inventory_lines l JOIN inventory_sessions s ON s.id = l.session_id WHERE s.business_id = ?',
        [businessId],
      ),
    ),
  );
  for (const table of SUPPLY_CHILDREN) {
    const sql = `SELECT child.* FROM ${table} child JOIN supply_contracts contract ON contract.id = child.contract_id WHERE contract.business_id = ?`;
    rows.push(...toLocalRows(table, await selectOrNothing(db, sql, [businessId])));
  }
  try {
    rows.push(...(await stockLevelRows(db, businessId)));
  } catch (error) {
    console.warn('[sync] reading local rows failed:', error);
  }
  useSyncStore.getState().enqueuePush(asUpserts(rows));
  try {
    localStorage.setItem(reuploadMarkKey(businessId), '1');
  } catch {
    // the re-upload runs again next time; the server takes repeated rows as updates
  }
  if (rows.length > 0) {
    console.log(`[reupload] queued ${rows.length} previously-unsynced rows`);
    await runPush();
  }
}
