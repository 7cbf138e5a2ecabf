// Query keys of the dashboard and the reports, scoped by business id.
import type { DashboardPeriod, MovementFilters } from '../types';

// The dashboard's local figures; they draw on every table, so any change makes them stale.
export const DASHBOARD_KEY_PREFIXES = [
  'dashboard-stats',
  'dashboard-period',
  'dashboard-recent',
  'dashboard-top',
  'dashboard-crm-debt',
] as const;

// The reports' families and the stock cards; a change to the stock or catalogue tables makes them stale.
export const STOCK_REPORT_KEYS = ['report-movement', 'report-movement-totals', 'report-lowstock', 'report-abc', 'expiry-dashboard'] as const;
export const STOCK_REPORT_TABLES = ['stock_operations', 'stock_operation_items', 'stock_levels', 'products', 'warehouses', 'units'] as const;
export const POS_CARD_KEYS = ['pos-today-summary'] as const;
export const POS_CARD_TABLES = ['pos_receipts', 'pos_sessions'] as const;

const movementKey = (filters: MovementFilters) => [filters.productId ?? '', filters.warehouseId ?? '', filters.dateFrom ?? '', filters.dateTo ?? ''] as const;

export const reportsKeys = {
  stats: (businessId: string) => ['dashboard-stats', businessId] as const,
  period: (businessId: string, period: DashboardPeriod) => ['dashboard-period', businessId, period] as const,
  recent: (businessId: string, period: DashboardPeriod) => ['dashboard-recent', businessId, period] as const,
  top: (businessId: string, period: DashboardPeriod) => ['dashboard-top', businessId, period] as const,
  crmDebt: (businessId: string) => ['dashboard-crm-debt', businessId] as const,
  posToday: (businessId: string) => ['pos-today-summary', businessId] as const,
  expiry: (businessId: string) => ['expiry-dashboard', businessId] as const,
  movement: (businessId: string, filters: MovementFilters) => ['report-movement', businessId, ...movementKey(filters)] as const,
  movementTotals: (businessId: string, filters: MovementFilters) => ['report-movement-totals', businessId, ...movementKey(filters)] as const,
  lowStock: (businessId: string) => ['report-lowstock', businessId] as const,
  abc: (businessId: string) => ['report-abc', businessId] as const,
  // Server content; refreshed on its own schedule.
  warning: () => ['dashboard-warning'] as const,
  news: () => ['dashboard-news'] as const,
  featured: () => ['dashboard-featured'] as const,
  // Only the onboarding's team step: the settings screen's member list is cached apart, in its own shape.
  members: () => ['dashboard-members'] as const,
};
