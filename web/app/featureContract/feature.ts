import type { ComponentType, LazyExoticComponent } from 'react';
import type { DashboardCard, ReportTab } from './dashboardExtensions';
import type { SearchSource } from './searchSource';

// Query keys of a feature that a change to some tables makes stale, besides the keys named after the tables.
export interface QueryInvalidation {
  // The tables whose change makes them stale; "any" for a change to any table.
  tables: readonly string[] | 'any';
  // Query keys whose first element is one of these.
  keys?: readonly string[];
  // Query keys whose first element begins with one of these.
  keyPrefixes?: readonly string[];
}

export type FeatureScreen = LazyExoticComponent<ComponentType>;

// What a feature folder offers the rest of the interface, declared in its index.ts.
export interface Feature {
  id: string;
  // Lazy screens by the name the route table gives them.
  screens?: Readonly<Record<string, FeatureScreen>>;
  searchSources?: readonly SearchSource[];
  invalidation?: readonly QueryInvalidation[];
  // Stat cards on the dashboard and tabs on the reports screen.
  dashboardCards?: readonly DashboardCard[];
  reportTabs?: readonly ReportTab[];
}
