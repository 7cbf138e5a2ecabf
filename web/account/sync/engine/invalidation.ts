import type { QueryClient } from '@tanstack/react-query';

const SUPPLY_SOURCES = new Set([
  'supply_contracts',
  'supply_contract_items',
  'supply_schedules',
  'supply_payments',
  'stock_operations',
  'stock_operation_items',
  'stock_levels',
]);
const SUPPLY_KEYS = ['supply_contracts', 'supply_schedules', 'supply_debt', 'supply_payments'];
const DASHBOARD_PREFIXES = ['dashboard-stats', 'dashboard-period', 'dashboard-recent', 'dashboard-top', 'dashboard-crm-debt'];

// The query keys an announced change makes stale.
export function invalidateChangedEntities(queryClient: QueryClient, entities: Iterable<string>): void {
  const changed = new Set(entities);
  for (const entity of changed) void queryClient.invalidateQueries({ queryKey: [entity] });
  if ([...changed].some((entity) => SUPPLY_SOURCES.has(entity))) {
    for (const key of SUPPLY_KEYS) void queryClient.invalidateQueries({ queryKey: [key] });
  }
  void queryClient.invalidateQueries({
    predicate: ({ queryKey }) => {
      const first = queryKey[0];
      return typeof first === 'string' && DASHBOARD_PREFIXES.some((prefix) => first.startsWith(prefix));
    },
  });
}

export function invalidateEverything(queryClient: QueryClient): void {
  void queryClient.invalidateQueries();
}
