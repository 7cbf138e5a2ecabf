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

// As tablesChanged, but the outdated queries on screen refetch only after the next frame has painted, so what the
// write produced shows first instead of waiting behind the lists' reads. A query given fresh data before then
// (setQueryData) is no longer outdated and is not read again.
export function tablesChangedAfterPaint(tables: readonly string[]): void {
  if (!registered) return;
  const { queryClient, rules } = registered;
  void invalidateForTables(queryClient, tables, rules, 'none');
  requestAnimationFrame(() =>
    setTimeout(() => void queryClient.refetchQueries({ type: 'active', predicate: (query) => query.state.isInvalidated }), 0),
  );
}
