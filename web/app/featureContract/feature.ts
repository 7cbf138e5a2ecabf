import type { QueryClient } from '@tanstack/react-query';
import type { ComponentType, LazyExoticComponent } from 'react';
import type { DbHandle } from '@/db/types';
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

// Columns of a table a feature computes from the row's other columns (named local_*, never synced): `fill`
// computes them where they are missing, as one transaction (a savepoint inside the caller's).
export interface DerivedColumns {
  table: string;
  fill(db: DbHandle): Promise<unknown>;
}

// `preload`: starts loading the screen's code (and texts) before it first renders.
export type FeatureScreen = LazyExoticComponent<ComponentType> & { preload?(): Promise<unknown> };

// A path of the interface and the screen it shows.
export interface FeatureRoute {
  path: string;
  // The screen's name in `screens`; a placeholder page stands in while the feature has not declared it.
  screen: string;
  // The view permission the screen needs; null for a screen every role may open.
  permission: string | null;
  // A page reached without a business (sign-in, the introduction), outside the business layout.
  withoutBusiness?: boolean;
  // Begins the reads the screen opens with, as its menu entry is reached (with the business open and the database
  // ready), so they run while its code loads.
  prefetch?(client: QueryClient, businessId: string): void;
}

// What a feature folder offers the rest of the interface, declared in its index.ts.
export interface Feature {
  id: string;
  routes?: readonly FeatureRoute[];
  // Lazy screens by the name their route gives them.
  screens?: Readonly<Record<string, FeatureScreen>>;
  searchSources?: readonly SearchSource[];
  invalidation?: readonly QueryInvalidation[];
  // Stat cards on the dashboard and tabs on the reports screen.
  dashboardCards?: readonly DashboardCard[];
  reportTabs?: readonly ReportTab[];
  // Filled after received rows of the table are applied, and at start-up for rows written by other programs.
  derivedColumns?: readonly DerivedColumns[];
}
