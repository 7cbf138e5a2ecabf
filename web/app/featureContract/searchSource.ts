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

// One kind of record the command palette finds. The palette runs the sources one after another by `order`;
// a result whose row of `table` an earlier source already gave is left out.
export interface SearchSource {
  order: number;
  table: string;
  // `patterns` are LIKE patterns of the text (see likePatterns in web/db); `limit` is the palette's per-kind limit.
  search: (businessId: string, patterns: readonly string[], limit: number) => Promise<SearchResult[]>;
}
