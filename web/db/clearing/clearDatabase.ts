// The user's "clear database": one business's data deleted here and, while signed in, on every device.
import { enqueueDelete } from '@/account/sync';
import { compositeEntityId, keyColumnsOf } from '@/account/sync/compositeId';
import { getDb } from '../handle';
import type { DbHandle } from '../types';

interface ClearStep {
  table: string;
  // Takes the business id as its only value.
  where: string;
}

const OWN_ROWS = 'business_id = ?';
const OF_CONTRACTS = 'contract_id IN (SELECT id FROM supply_contracts WHERE business_id = ?)';

// Children before parents. The business row, its settings, the units, the custom attributes and the tax
// tables stay.
export const CLEAR_DELETE_QUERIES: readonly ClearStep[] = [
  { table: 'billiard_sessions', where: OWN_ROWS },
  { table: 'billiard_reservations', where: OWN_ROWS },
  { table: 'billiard_tables', where: OWN_ROWS },
  { table: 'billiard_tariffs', where: OWN_ROWS },
  { table: 'cargo_maintenance', where: OWN_ROWS },
  { table: 'cargo_status_history', where: OWN_ROWS },
  { table: 'cargo_order_items', where: OWN_ROWS },
  { table: 'cargo_orders', where: OWN_ROWS },
  { table: 'cargo_drivers', where: OWN_ROWS },
  { table: 'cargo_vehicles', where: OWN_ROWS },
  { table: 'supply_payments', where: OF_CONTRACTS },
  { table: 'supply_schedules', where: OF_CONTRACTS },
  { table: 'supply_contract_items', where: OF_CONTRACTS },
  { table: 'supply_contracts', where: OWN_ROWS },
  { table: 'inventory_lines', where: 'session_id IN (SELECT id FROM inventory_sessions WHERE business_id = ?)' },
  { table: 'inventory_sessions', where: OWN_ROWS },
  { table: 'stock_operation_items', where: 'operation_id IN (SELECT id FROM stock_operations WHERE business_id = ?)' },
  { table: 'stock_operations', where: OWN_ROWS },
  { table: 'stock_levels', where: 'product_id IN (SELECT id FROM products WHERE business_id = ?)' },
  { table: 'pos_receipt_items', where: 'receipt_id IN (SELECT id FROM pos_receipts WHERE business_id = ?)' },
  { table: 'pos_receipts', where: OWN_ROWS },
  { table: 'pos_sessions', where: OWN_ROWS },
  { table: 'finance_transactions', where: OWN_ROWS },
  { table: 'client_payments', where: OWN_ROWS },
  { table: 'client_reminders', where: OWN_ROWS },
  { table: 'client_comments', where: OWN_ROWS },
  { table: 'client_prices', where: OWN_ROWS },
  { table: 'products', where: OWN_ROWS },
  { table: 'categories', where: OWN_ROWS },
  { table: 'warehouses', where: OWN_ROWS },
  { table: 'counterparties', where: OWN_ROWS },
];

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

// All or nothing: the deletes run in one transaction, and their sync operations are queued only after it
// committed. A failure rolls everything back, queues nothing and rejects with the database's error.
export async function clearDatabase(businessId: string): Promise<void> {
  const db = await getDb();
  const cleared = await db.transaction(
    async (tx) => {
      const rows = await collectClearedRows(tx, businessId);
      for (const { table, where } of CLEAR_DELETE_QUERIES) {
        await tx.execute(`DELETE FROM ${table} WHERE ${where}`, [businessId]);
      }
      return rows;
    },
    { foreignKeys: false },
  );
  for (const { entity, entityId } of cleared) enqueueDelete(entity, entityId);
}
