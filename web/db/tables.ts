// Every table of the schema once, with what backups, clearing, wiping and sync need to know of it. The lists
// those take are derived from here, so a table added to the schema and here takes part in all of them.

export interface TableFacts {
  readonly name: string;
  // Key columns of a row; the sync id joins them when there are two.
  readonly key?: readonly string[];
  // Rows carry their business in business_id and move with it when a local business becomes the account's.
  readonly businessRows?: boolean;
  // The parent through which the rows are found when they have no business_id of their own, or are uploaded
  // with their parents.
  readonly parent?: { readonly table: string; readonly column: string };
  // In JSON backups (in catalogue order, parents first); `keptOnRestore`: a restore overwrites but never empties it.
  readonly backup?: boolean;
  readonly keptOnRestore?: boolean;
  // Place when emptying tables, children first: wiped always, and cleared with a business unless `cleared` is false.
  readonly removal?: number;
  readonly cleared?: boolean;
  // Place in the sync order (parents first); only these tables are pushed and pulled.
  readonly sync?: number;
  // Place in the bulk upload after sign-in: rows of the business first, then rows found through their parents.
  readonly upload?: number;
  // Place in the one-time re-upload of tables older versions never synced.
  readonly reupload?: number;
  // This installation's own state (the sync outbox and its marks, the session): never synced, backed up,
  // cleared or wiped with a business's data.
  readonly deviceOnly?: boolean;
}

export const TABLES = [
  { name: 'schema_version' },
  { name: 'businesses', backup: true },
  // Keyed by the business id itself, so it never moves to another business.
  { name: 'business_settings', backup: true },
  { name: 'units', backup: true, keptOnRestore: true },
  { name: 'categories', businessRows: true, backup: true, removal: 31, sync: 1, upload: 1 },
  { name: 'warehouses', businessRows: true, backup: true, removal: 32, sync: 2, upload: 2 },
  { name: 'counterparties', businessRows: true, backup: true, removal: 33, sync: 3, upload: 3 },
  { name: 'custom_attribute_groups', backup: true, removal: 29, cleared: false, sync: 4 },
  { name: 'products', businessRows: true, backup: true, removal: 30, sync: 9, upload: 4 },
  { name: 'custom_attributes', backup: true, removal: 28, cleared: false, sync: 10 },
  {
    name: 'stock_levels',
    key: ['product_id', 'warehouse_id'],
    parent: { table: 'products', column: 'product_id' },
    backup: true,
    removal: 19,
    sync: 11,
  },
  { name: 'stock_operations', businessRows: true, backup: true, removal: 18, sync: 12, upload: 5 },
  {
    name: 'stock_operation_items',
    parent: { table: 'stock_operations', column: 'operation_id' },
    backup: true,
    removal: 17,
    sync: 24,
    upload: 24,
  },
  { name: 'inventory_sessions', businessRows: true, backup: true, removal: 16, sync: 13, upload: 8, reupload: 7 },
  {
    name: 'inventory_lines',
    parent: { table: 'inventory_sessions', column: 'session_id' },
    backup: true,
    removal: 15,
    sync: 25,
    upload: 28,
    reupload: 13,
  },
  { name: 'pos_sessions', businessRows: true, backup: true, removal: 22, sync: 15, upload: 7 },
  {
    name: 'pos_receipts',
    businessRows: true,
    parent: { table: 'pos_sessions', column: 'session_id' },
    backup: true,
    removal: 21,
    sync: 26,
    upload: 29,
  },
  {
    name: 'pos_receipt_items',
    parent: { table: 'pos_receipts', column: 'receipt_id' },
    backup: true,
    removal: 20,
    sync: 33,
    upload: 30,
  },
  { name: 'finance_transactions', businessRows: true, backup: true, removal: 23, sync: 14, upload: 6 },
  { name: 'supply_contracts', businessRows: true, backup: true, removal: 14, sync: 16, upload: 19, reupload: 8 },
  {
    name: 'supply_contract_items',
    parent: { table: 'supply_contracts', column: 'contract_id' },
    backup: true,
    removal: 13,
    sync: 28,
    upload: 25,
    reupload: 14,
  },
  {
    name: 'supply_schedules',
    parent: { table: 'supply_contracts', column: 'contract_id' },
    backup: true,
    removal: 12,
    sync: 27,
    upload: 26,
    reupload: 15,
  },
  {
    name: 'supply_payments',
    parent: { table: 'supply_contracts', column: 'contract_id' },
    backup: true,
    removal: 11,
    sync: 29,
    upload: 27,
    reupload: 16,
  },
  { name: 'cargo_vehicles', businessRows: true, backup: true, removal: 10, sync: 7, upload: 13, reupload: 1 },
  { name: 'cargo_drivers', businessRows: true, backup: true, removal: 9, sync: 8, upload: 14, reupload: 2 },
  { name: 'cargo_orders', businessRows: true, backup: true, removal: 8, sync: 17, upload: 15, reupload: 3 },
  { name: 'cargo_order_items', businessRows: true, backup: true, removal: 7, sync: 30, upload: 16, reupload: 4 },
  { name: 'cargo_status_history', businessRows: true, backup: true, removal: 6, sync: 31, upload: 17, reupload: 5 },
  { name: 'cargo_maintenance', businessRows: true, backup: true, removal: 5, sync: 32, upload: 18, reupload: 6 },
  { name: 'billiard_tables', businessRows: true, backup: true, removal: 3, sync: 5, upload: 9 },
  { name: 'billiard_tariffs', businessRows: true, backup: true, removal: 4, sync: 6, upload: 10 },
  { name: 'billiard_sessions', businessRows: true, backup: true, removal: 1, sync: 22, upload: 11 },
  { name: 'billiard_reservations', businessRows: true, backup: true, removal: 2, sync: 23, upload: 12 },
  { name: 'client_comments', businessRows: true, backup: true, removal: 26, sync: 18, upload: 20, reupload: 9 },
  { name: 'client_reminders', businessRows: true, backup: true, removal: 25, sync: 19, upload: 21, reupload: 10 },
  {
    name: 'client_prices',
    key: ['client_id', 'product_id'],
    businessRows: true,
    backup: true,
    removal: 27,
    sync: 20,
    upload: 22,
    reupload: 11,
  },
  { name: 'client_payments', businessRows: true, backup: true, removal: 24, sync: 21, upload: 23, reupload: 12 },
  { name: 'tax_settings', businessRows: true },
  { name: 'tax_periods', businessRows: true },
  { name: 'sync_outbox', deviceOnly: true },
  { name: 'sync_unconfirmed', deviceOnly: true },
  { name: 'device_state', deviceOnly: true },
] as const satisfies readonly TableFacts[];

export type TableName = (typeof TABLES)[number]['name'];

export type TableEntry = TableFacts & { readonly name: TableName };

const ENTRIES: readonly TableEntry[] = TABLES;

type Rank = 'removal' | 'sync' | 'upload' | 'reupload';

// The tables holding a place in one of the orders, in that order.
export function tablesInOrder(rank: Rank, keep: (table: TableEntry) => boolean = () => true): TableEntry[] {
  return ENTRIES.filter((table) => table[rank] !== undefined && keep(table)).sort((a, b) => a[rank]! - b[rank]!);
}

export function tableNames(tables: readonly TableEntry[]): TableName[] {
  return tables.map((table) => table.name);
}

export function tableEntry(name: string): TableEntry | undefined {
  return ENTRIES.find((table) => table.name === name);
}

export const BACKED_UP_TABLES: readonly TableName[] = tableNames(ENTRIES.filter((table) => table.backup));

export const KEPT_ON_RESTORE: readonly TableName[] = tableNames(ENTRIES.filter((table) => table.keptOnRestore));

export const WIPED_TABLES: readonly TableName[] = tableNames(tablesInOrder('removal'));

export const CLEARED_TABLES: readonly TableEntry[] = tablesInOrder('removal', (table) => table.cleared !== false);

export const SYNCED_TABLES: readonly TableName[] = tableNames(tablesInOrder('sync'));

export const MOVED_WITH_BUSINESS: readonly TableName[] = tableNames(ENTRIES.filter((table) => table.businessRows));

// Tables whose rows are keyed by two columns.
export const COMPOSITE_KEYS: Readonly<Record<string, readonly string[]>> = Object.fromEntries(
  ENTRIES.filter((table) => table.key !== undefined).map((table) => [table.name, table.key!]),
);
