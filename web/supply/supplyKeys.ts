// The supply screens' query families; stock changes make them stale too, since deliveries post stock documents.
export const SUPPLY_QUERY_KEYS = ['supply_contracts', 'supply_schedules', 'supply_debt', 'supply_payments'] as const;

export const SUPPLY_SOURCE_TABLES = [
  'supply_contracts',
  'supply_contract_items',
  'supply_schedules',
  'supply_payments',
  'stock_operations',
  'stock_operation_items',
  'stock_levels',
] as const;
