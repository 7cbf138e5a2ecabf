// The billiard club's public face: the screen, and the figures the dashboard and the reports read.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';
import { lazyWithTexts } from '@/i18n';

export const billiardFeature: Feature = {
  id: 'billiard',
  routes: [{ path: '/billiard', screen: 'BilliardPage', permission: 'billiard.view' }],
  screens: { BilliardPage: lazyWithTexts(() => import('./screens/BilliardPage')) },
  dashboardCards: [
    {
      widget: 'billiardStatus',
      order: 110,
      module: 'billiard',
      label: { key: 'dashboard.widgets.billiardStatus', fallback: 'Billiard now' },
      Card: lazy(() => import('./screens/cards/BilliardStatusCard')),
    },
  ],
  reportTabs: [
    {
      id: 'billiard',
      order: 50,
      module: 'billiard',
      label: { key: 'reports.tabs.billiard', fallback: 'Billiard' },
      Tab: lazy(() => import('./screens/BilliardReportTab')),
    },
  ],
  invalidation: [
    { tables: ['billiard_sessions', 'billiard_reservations', 'billiard_tables'], keys: ['billiard_dashboard', 'report-billiard-daily', 'report-billiard-tables'] },
  ],
};
export { getBilliardDashboardStats, getBilliardDailyStats, getBilliardTableStats } from './repositories/stats';
export { billiardKeys } from './hooks/billiardKeys';
export type { BilliardDailyStat, BilliardDashboardStats, BilliardTableStat } from './types';
