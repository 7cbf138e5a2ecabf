import type { QueryClient } from '@tanstack/react-query';
import type { QueryInvalidation } from '@/app/featureContract';

function matchesChange(rule: QueryInvalidation, changed: ReadonlySet<string>): boolean {
  return rule.tables === 'any' || rule.tables.some((table) => changed.has(table));
}

// The query keys an announced change makes stale: those named after the changed tables, and those the features
// tie to them.
export function invalidateChangedEntities(
  queryClient: QueryClient,
  entities: Iterable<string>,
  rules: readonly QueryInvalidation[],
): void {
  const changed = new Set(entities);
  for (const entity of changed) void queryClient.invalidateQueries({ queryKey: [entity] });
  for (const rule of rules.filter((candidate) => matchesChange(candidate, changed))) {
    for (const key of rule.keys ?? []) void queryClient.invalidateQueries({ queryKey: [key] });
    const prefixes = rule.keyPrefixes ?? [];
    if (prefixes.length === 0) continue;
    void queryClient.invalidateQueries({
      predicate: ({ queryKey }) => {
        const first = queryKey[0];
        return typeof first === 'string' && prefixes.some((prefix) => first.startsWith(prefix));
      },
    });
  }
}

export function invalidateEverything(queryClient: QueryClient): void {
  void queryClient.invalidateQueries();
}
