// The synced tables, parents first.
export const SYNC_ENTITY_ORDER = [
  'categories',
  'warehouses',
  'counterparties',
  'custom_attribute_groups',
  'billiard_tables',
  'billiard_tariffs',
  'cargo_vehicles',
  'cargo_drivers',
  'products',
  'custom_attributes',
  'stock_levels',
  'stock_operations',
  'inventory_sessions',
  'finance_transactions',
  'pos_sessions',
  'supply_contracts',
  'cargo_orders',
  'client_comments',
  'client_reminders',
  'client_prices',
  'client_payments',
  'billiard_sessions',
  'billiard_reservations',
  'stock_operation_items',
  'inventory_lines',
  'pos_receipts',
  'supply_schedules',
  'supply_contract_items',
  'supply_payments',
  'cargo_order_items',
  'cargo_status_history',
  'cargo_maintenance',
  'pos_receipt_items',
] as const;

export type SyncEntity = (typeof SYNC_ENTITY_ORDER)[number];

// Tables a received operation may write: the synced ones and the business's own two.
export const APPLICABLE_ENTITIES: ReadonlySet<string> = new Set<string>([
  ...SYNC_ENTITY_ORDER,
  'businesses',
  'business_settings',
]);

export function isSyncEntity(name: string): name is SyncEntity {
  return (SYNC_ENTITY_ORDER as readonly string[]).includes(name);
}
