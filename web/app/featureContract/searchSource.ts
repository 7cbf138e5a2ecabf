export type SearchResultType = 'product' | 'counterparty' | 'order' | 'client' | 'batch';

export interface SearchResult {
  id: string;
  type: SearchResultType;
  title: string;
  subtitle: string;
  meta: string;
  path: string;
  presearch: string;
}

// `patterns` are LIKE patterns of the text (see likePatterns in web/db); `limit` is the palette's per-kind limit.
export type SearchFunction = (businessId: string, patterns: readonly string[], limit: number) => Promise<SearchResult[]>;

// One kind of record the command palette finds. The palette runs the sources one after another by `order`;
// a result whose row of `table` an earlier source already gave is left out.
export interface SearchSource {
  order: number;
  table: string;
  search: SearchFunction;
}

// A search whose code (its repository and what that reads) loads with the first search, not with the page.
export function loadedOnSearch(load: () => Promise<SearchFunction>): SearchFunction {
  return async (businessId, patterns, limit) => (await load())(businessId, patterns, limit);
}
