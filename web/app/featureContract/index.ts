export type { Feature, FeatureRoute, FeatureScreen, QueryInvalidation } from './feature';
export type { SearchResult, SearchResultType, SearchSource } from './searchSource';
export { invalidateForTables } from './staleQueries';
export type { DashboardCard, DashboardCardProps, ReportTab, ReportTabProps, ReportViewMode } from './dashboardExtensions';
