// Reports and the dashboard: the public face.
import type { Feature } from '@/app/featureContract';
import { DASHBOARD_KEY_PREFIXES } from './dashboardKeys';

export const reportsFeature: Feature = {
  id: 'reports',
  routes: [
    { path: '/', screen: 'DashboardPage', permission: 'dashboard.view' },
    { path: '/reports', screen: 'ReportsPage', permission: 'reports.view' },
  ],
  invalidation: [{ tables: 'any', keyPrefixes: DASHBOARD_KEY_PREFIXES }],
};

export { listLowStockProducts, type LowStockRow } from './lowStockProducts';
