import { getDb } from '@/db/handle';
import { tableNames, tablesInOrder } from '@/db/tables';
import { runPush } from '../push';
import { useSyncStore } from '../syncState';
import { asUpserts, selectOrNothing, stockLevelRows, toLocalRows, type LocalRow } from './localRows';

export const REUPLOAD_TABLES = tableNames(tablesInOrder('reupload', (table) => !table.parent));

// Child tables found through their parents' business.
const REUPLOAD_CHILDREN = tablesInOrder('reupload', (table) => !!table.parent);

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
  for (const { name, parent } of REUPLOAD_CHILDREN) {
    const sql = `SELECT child.* FROM ${name} child JOIN ${parent!.table} parent ON parent.id = child.${parent!.column} WHERE parent.business_id = ?`;
    rows.push(...toLocalRows(name, await selectOrNothing(db, sql, [businessId])));
  }
  try {
    rows.push(...(await stockLevelRows(db, businessId)));
  } catch (error) {
    console.warn('[sync] reading local rows failed:', error);
  }
  await useSyncStore.getState().enqueuePush(asUpserts(rows));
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
