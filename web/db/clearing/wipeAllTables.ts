// Empties the business tables of every business without telling anyone (sign-in to another business,
// account deletion). The business rows, their settings, the units and the tax tables stay.
import { getDb } from '../handle';
import { isMissingTable, sqlErrorMessage } from '../sqlErrors';

export const WIPE_TABLES: readonly string[] = [
  'billiard_sessions',
  'billiard_reservations',
  'billiard_tables',
  'billiard_tariffs',
  'cargo_maintenance',
  'cargo_status_history',
  'cargo_order_items',
  'cargo_orders',
  'cargo_drivers',
  'cargo_vehicles',
  'supply_payments',
  'supply_schedules',
  'supply_contract_items',
  'supply_contracts',
  'inventory_lines',
  'inventory_sessions',
  'stock_operation_items',
  'stock_operations',
  'stock_levels',
  'pos_receipt_items',
  'pos_receipts',
  'pos_sessions',
  'finance_transactions',
  'client_payments',
  'client_reminders',
  'client_comments',
  'client_prices',
  'custom_attributes',
  'custom_attribute_groups',
  'products',
  'categories',
  'warehouses',
  'counterparties',
];

// Every table is tried; a missing one is skipped, any other failure is reported once all were tried.
export async function wipeAllTables(): Promise<void> {
  const db = await getDb();
  const failures = await db.transaction(
    async (tx) => {
      const failed: string[] = [];
      for (const table of WIPE_TABLES) {
        try {
          await tx.execute(`DELETE FROM ${table}`);
        } catch (error) {
          if (!isMissingTable(error)) failed.push(`${table} (${sqlErrorMessage(error)})`);
        }
      }
      return failed;
    },
    { foreignKeys: false },
  );
  if (failures.length > 0) throw new Error(`Could not empty ${failures.join(', ')}`);
}
