import type { QueryClient } from '@tanstack/react-query';
import { invalidateForTables, type QueryInvalidation } from '@/app/featureContract';

let registered: { queryClient: QueryClient; rules: readonly QueryInvalidation[] } | null = null;

// The chrome hands over the query cache and the features' invalidation rules once at start.
export function registerTablesChanged(queryClient: QueryClient, rules: readonly QueryInvalidation[]): void {
  registered = { queryClient, rules };
}

// Called after a committed local write with the tables it changed: the queries they outdate refetch, as after sync.
export function tablesChanged(tables: readonly string[]): Promise<void> {
  return registered ? invalidateForTables(registered.queryClient, tables, registered.rules) : Promise.resolve();
}
