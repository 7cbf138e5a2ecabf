// The JSON backup of the local database: every table but the migration record and the tax tables.

// Parents before children.
export const BACKUP_TABLES = [
  'businesses',
  'business_settings',
  'units',
  'categories',
  'warehouses',
  'counterparties',
  'custom_attribute_groups',
  'products',
  'custom_attributes',
  'stock_levels',
  'stock_operations',
  'stock_operation_items',
  'inventory_sessions',
  'inventory_lines',
  'pos_sessions',
  'pos_receipts',
  'pos_receipt_items',
  'finance_transactions',
  'supply_contracts',
  'supply_contract_items',
  'supply_schedules',
  'supply_payments',
  'cargo_vehicles',
  'cargo_drivers',
  'cargo_orders',
  'cargo_order_items',
  'cargo_status_history',
  'cargo_maintenance',
  'billiard_tables',
  'billiard_tariffs',
  'billiard_sessions',
  'billiard_reservations',
  'client_comments',
  'client_reminders',
  'client_prices',
  'client_payments',
] as const;

export type BackupTable = (typeof BACKUP_TABLES)[number];

export type BackupValue = string | number | null;
export type BackupRow = Record<string, BackupValue>;

export interface BackupFile {
  version: 1;
  exportedAt: string;
  tables: Partial<Record<BackupTable, BackupRow[]>>;
}

export const BACKUP_FILE_VERSION = 1;

export function isBackupTable(name: string): name is BackupTable {
  return (BACKUP_TABLES as readonly string[]).includes(name);
}
