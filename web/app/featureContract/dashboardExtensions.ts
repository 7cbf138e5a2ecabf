import type { ComponentType, LazyExoticComponent } from 'react';
import type { ModuleId } from '@/app/business/moduleCatalog';

// What the dashboard hands every card it shows.
export interface DashboardCardProps {
  businessId: string;
  // A business is stored and the database is ready; local queries run only while true.
  ready: boolean;
}

// A stat card a feature adds to the dashboard's grid.
export interface DashboardCard {
  // The widget id (the UI store's dashboardWidgets) that shows or hides it; cards may share one ("debts").
  widget: string;
  // Position in the grid, ascending; the dashboard's own cards take 10 (revenue) to 50 (low stock).
  order: number;
  // The module the card needs: without it the card and its check box in the customise panel are absent.
  module?: ModuleId;
  // The widget's label in the customise panel.
  label: { key: string; fallback: string };
  Card: LazyExoticComponent<ComponentType<DashboardCardProps>>;
}

export type ReportViewMode = 'grid' | 'list';

// What the reports screen hands the tab it shows.
export interface ReportTabProps {
  businessId: string;
  ready: boolean;
  // Cards or table, the screen's toggle.
  viewMode: ReportViewMode;
}

// A tab a feature adds to the reports screen.
export interface ReportTab {
  // The tab's key; also the value the screen keeps while it is shown.
  id: string;
  // Position among the tabs, ascending; the screen's own tabs take 10 (movement) to 30 (ABC).
  order: number;
  // The module the tab needs: without it the tab is not offered, and a shown one falls back to the first tab.
  module?: ModuleId;
  label: { key: string; fallback: string };
  Tab: LazyExoticComponent<ComponentType<ReportTabProps>>;
}
