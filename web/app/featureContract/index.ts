export type { Feature, FeatureScreen, QueryInvalidation } from './feature';
export type { SearchResult, SearchResultType, SearchSource } from './searchSource';
