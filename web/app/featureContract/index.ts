export type { Feature, FeatureScreen, QueryInvalidation } from './feature';
export type { SearchResult, SearchResultType, SearchSource } from './searchSource';
export type { DashboardCard, DashboardCardProps, ReportTab, ReportTabProps, ReportViewMode } from './dashboardExtensions';
