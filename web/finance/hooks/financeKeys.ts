// Query keys of the finance figures. None is named after a table: the feature's invalidation declaration
// names the tables whose change makes them stale.

export const FINANCE_QUERY_FAMILIES = [
  'finance_pnl',
  'finance_trend',
  'finance_product',
  'finance_client',
  'finance_warehouse',
  'finance_debts',
  'finance_tx',
  'report-pnl',
  'report-trend',
] as const;

export const financeKeys = {
  pnl: (businessId: string, from: string, to: string) => ['finance_pnl', businessId, from, to] as const,
  trend: (businessId: string) => ['finance_trend', businessId] as const,
  byProduct: (businessId: string, from: string, to: string) => ['finance_product', businessId, from, to] as const,
  byClient: (businessId: string, from: string, to: string) => ['finance_client', businessId, from, to] as const,
  byWarehouse: (businessId: string, from: string, to: string) => ['finance_warehouse', businessId, from, to] as const,
  clientDebts: (businessId: string) => ['finance_debts', businessId] as const,
  transactions: (businessId: string, type: string | undefined, from: string | undefined, to: string | undefined) =>
    ['finance_tx', businessId, type ?? 'all', from ?? '', to ?? ''] as const,
  // The reports screen's P&L tab.
  reportPnl: (businessId: string, from: string, to: string) => ['report-pnl', businessId, from, to] as const,
  reportTrend: (businessId: string) => ['report-trend', businessId] as const,
};

// The tables the figures read: sales documents, products' purchase prices, clients, their payments, warehouses,
// the manual records and the supply debts of the debts tab.
export const FINANCE_SOURCE_TABLES = [
  'stock_operations',
  'stock_operation_items',
  'products',
  'counterparties',
  'client_payments',
  'warehouses',
  'finance_transactions',
  'supply_contracts',
  'supply_payments',
] as const;

// The tax tab's queries; the two tables belong to it alone and are not synchronised.
export const taxKeys = {
  settings: (businessId: string) => ['tax-settings', businessId] as const,
  periods: (businessId: string) => ['tax-periods', businessId] as const,
};

export const TAX_INVALIDATION = [
  { tables: ['tax_settings'], keys: ['tax-settings'] },
  { tables: ['tax_periods'], keys: ['tax-periods'] },
] as const;
