// Reports and the dashboard: the public face.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';
import { DASHBOARD_KEY_PREFIXES, POS_CARD_KEYS, POS_CARD_TABLES, STOCK_REPORT_KEYS, STOCK_REPORT_TABLES } from './hooks/reportsKeys';
import { lazyWithTexts } from '@/i18n';

export const reportsFeature: Feature = {
  id: 'reports',
  routes: [
    { path: '/', screen: 'DashboardPage', permission: 'dashboard.view' },
    { path: '/reports', screen: 'ReportsPage', permission: 'reports.view' },
  ],
  screens: {
    DashboardPage: lazy(() => import('./screens/DashboardPage')),
    ReportsPage: lazyWithTexts(() => import('./screens/ReportsPage')),
  },
  invalidation: [
    { tables: 'any', keyPrefixes: DASHBOARD_KEY_PREFIXES },
    { tables: STOCK_REPORT_TABLES, keys: STOCK_REPORT_KEYS },
    { tables: POS_CARD_TABLES, keys: POS_CARD_KEYS },
  ],
  dashboardCards: [
    {
      widget: 'expiringProducts',
      order: 100,
      module: 'expiry_tracking',
      label: { key: 'dashboard.widgets.expiringProducts', fallback: 'Expiring products' },
      Card: lazy(() => import('./screens/cards/ExpiryCard')),
    },
    { widget: 'todayPos', order: 120, module: 'pos', label: { key: 'dashboard.widgets.todayPos', fallback: 'POS today' }, Card: lazy(() => import('./screens/cards/PosTodayCard')) },
    { widget: 'recentSync', order: 130, label: { key: 'dashboard.widgets.recentSync', fallback: 'Sync' }, Card: lazy(() => import('./screens/cards/SyncCard')) },
  ],
};

// The feedback dialog, also opened from the settings screen.
export const FeedbackDialog = lazy(() => import('./screens/FeedbackDialog'));
// The composition of the features hands every feature's cards and tabs to the dashboard and the reports.
export { provideReportExtensions } from './hooks/reportExtensions';
// What a feature's dashboard card uses.
export { StatCard, type StatCardProps } from './components/StatCard';
export { TONE_COLORS, type CardTone } from './rules/moduleCardFigures';
export { DASHBOARD_KEY_PREFIXES, reportsKeys } from './hooks/reportsKeys';
export { getClientDebtTotal, getDashboardStats, getPeriodStats, listRecentOperations, listTopProducts } from './repositories/dashboardQueries';
export { listLowStockProducts } from './repositories/lowStockProducts';
export { getAbcAnalysis } from './repositories/abcAnalysis';
export { getMovementTotals, listMovementRows } from './repositories/movementRows';
export { getDashboardRange } from './rules/dashboardRange';
export type * from './types';
