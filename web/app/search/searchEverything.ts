import { FEATURE_SEARCH_SOURCES } from '@/app/features';
import type { SearchResult, SearchSource } from '@/app/featureContract';
import { casePatterns } from '@/db/likePatterns';

// What the features' sources find for the text, source after source; a row one source gave is not given again.
export async function searchEverything(
  businessId: string,
  text: string,
  limit = 6,
  sources: readonly SearchSource[] = FEATURE_SEARCH_SOURCES,
): Promise<SearchResult[]> {
  const query = text.trim();
  if (!query) return [];
  const patterns = casePatterns(query);
  const results: SearchResult[] = [];
  const listed = new Set<string>();
  for (const source of sources) {
    for (const result of await source.search(businessId, patterns, limit)) {
      const row = `${source.table}\u0000${result.id}`;
      if (listed.has(row)) continue;
      listed.add(row);
      results.push(result);
    }
  }
  return results;
}
