// Finance and tax: the public face.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';
import { FINANCE_QUERY_FAMILIES, FINANCE_SOURCE_TABLES, TAX_INVALIDATION } from './hooks/financeKeys';
import { lazyWithTexts } from '@/i18n';

export const financeFeature: Feature = {
  id: 'finance',
  routes: [{ path: '/finance', screen: 'FinancePage', permission: 'finance.view' }],
  screens: { FinancePage: lazyWithTexts(() => import('./screens/FinancePage')) },
  invalidation: [{ tables: FINANCE_SOURCE_TABLES, keys: FINANCE_QUERY_FAMILIES }, ...TAX_INVALIDATION],
  reportTabs: [{ id: 'finance', order: 40, module: 'finance', label: { key: 'reports.tabs.finance', fallback: 'P&L' }, Tab: lazy(() => import('./screens/PnlReportTab')) }],
};
export { INCOME_CATEGORIES, EXPENSE_CATEGORIES } from './rules/categories';
export { createTransaction, deleteTransaction, fetchTransactions } from './repositories/transactions';
export { fetchPnlSummary, fetchMonthlyTrend } from './repositories/pnl';
export { fetchProfitByProduct, fetchProfitByClient, fetchProfitByWarehouse, fetchClientDebts } from './repositories/breakdowns';
export { financeKeys } from './hooks/financeKeys';
export type * from './types';
