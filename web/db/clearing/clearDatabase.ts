// The user's "clear database": one business's data deleted here and, while signed in, on every device.
import { runInWriteScope } from '@/account/sync';
import { compositeEntityId, keyColumnsOf } from '@/account/sync/compositeId';
import { executeAll } from '../batchedWrites';
import { CLEARED_TABLES, type TableEntry } from '../tables';
import type { DbHandle } from '../types';

interface ClearStep {
  table: string;
  // Takes the business id as its only value.
  where: string;
}

const OWN_ROWS = 'business_id = ?';

function clearedRowsOf(table: TableEntry): string {
  if (table.businessRows || !table.parent) return OWN_ROWS;
  return `${table.parent.column} IN (SELECT id FROM ${table.parent.table} WHERE business_id = ?)`;
}

// Children before parents. The business row, its settings, the units, the custom attributes and the tax
// tables stay.
export const CLEAR_DELETE_QUERIES: readonly ClearStep[] = CLEARED_TABLES.map((table) => ({
  table: table.name,
  where: clearedRowsOf(table),
}));

export interface ClearedRow {
  entity: string;
  entityId: string;
}

// Stock levels go last, so their deletes stand after every other delete in the outbox.
const SYNC_ORDER = [
  ...CLEAR_DELETE_QUERIES.filter((step) => step.table !== 'stock_levels'),
  ...CLEAR_DELETE_QUERIES.filter((step) => step.table === 'stock_levels'),
];

// The sync ids of every row the clearing takes; the two-column keys travel as composite ids.
async function collectClearedRows(tx: DbHandle, businessId: string): Promise<ClearedRow[]> {
  const cleared: ClearedRow[] = [];
  for (const { table, where } of SYNC_ORDER) {
    const keys = keyColumnsOf(table);
    const rows = await tx.select<Record<string, string | number>>(
      `SELECT ${keys.join(', ')} FROM ${table} WHERE ${where}`,
      [businessId],
    );
    for (const row of rows) {
      const parts = keys.map((key) => row[key]);
      cleared.push({ entity: table, entityId: parts.length === 1 ? String(parts[0]) : compositeEntityId(parts) });
    }
  }
  return cleared;
}

// All or nothing: the deletes and their sync operations (one time for all) commit in one transaction. A
// failure rolls everything back, queues nothing and rejects with the database's error.
export async function clearDatabase(businessId: string): Promise<void> {
  await runInWriteScope(
    undefined,
    async ({ tx, held }) => {
      const rows = await collectClearedRows(tx, businessId);
      await executeAll(tx, CLEAR_DELETE_QUERIES.map(({ table, where }) => ({ sql: `DELETE FROM ${table} WHERE ${where}`, values: [businessId] })));
      for (const { entity, entityId } of rows) held.delete(entity, entityId);
    },
    { foreignKeys: false },
  );
}
