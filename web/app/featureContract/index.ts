export type { DerivedColumns, Feature, FeatureRoute, FeatureScreen, QueryInvalidation } from './feature';
export { loadedOnSearch, type SearchFunction, type SearchResult, type SearchResultType, type SearchSource } from './searchSource';
export { invalidateForTables } from './staleQueries';
export type { DashboardCard, DashboardCardProps, ReportTab, ReportTabProps, ReportViewMode } from './dashboardExtensions';
