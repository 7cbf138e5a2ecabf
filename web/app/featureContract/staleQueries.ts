import type { QueryClient } from '@tanstack/react-query';
import type { QueryInvalidation } from './feature';

function matchesChange(rule: QueryInvalidation, changed: ReadonlySet<string>): boolean {
  return rule.tables === 'any' || rule.tables.some((table) => changed.has(table));
}

// Marks stale what a change to these tables outdates: the queries named after the tables and those the
// features' rules tie to them. Local writes and sync both come through here.
// The promise settles once the shown queries have refetched.
export function invalidateForTables(
  queryClient: QueryClient,
  tables: Iterable<string>,
  rules: readonly QueryInvalidation[],
  refetchType: 'active' | 'none' = 'active',
): Promise<void> {
  const changed = new Set(tables);
  if (changed.size === 0) return Promise.resolve();
  const keys = new Set(changed);
  const prefixes: string[] = [];
  for (const rule of rules.filter((candidate) => matchesChange(candidate, changed))) {
    for (const key of rule.keys ?? []) keys.add(key);
    prefixes.push(...(rule.keyPrefixes ?? []));
  }
  return queryClient.invalidateQueries({
    refetchType,
    predicate: ({ queryKey }) => {
      const first = queryKey[0];
      return typeof first === 'string' && (keys.has(first) || prefixes.some((prefix) => first.startsWith(prefix)));
    },
  });
}
