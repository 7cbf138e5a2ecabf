// Supply contracts: the public face.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';
import { SUPPLY_INVALIDATION } from './hooks/supplyKeys';
import { lazyWithTexts } from '@/i18n';

export const supplyFeature: Feature = {
  id: 'supply',
  routes: [{ path: '/supplier', screen: 'SupplierPage', permission: 'supplier.view' }],
  screens: { SupplierPage: lazyWithTexts(() => import('./screens/SupplierPage')) },
  invalidation: SUPPLY_INVALIDATION,
  dashboardCards: [
    {
      widget: 'debts',
      order: 60,
      module: 'supplier',
      label: { key: 'dashboard.widgets.debts', fallback: 'Debts' },
      Card: lazy(() => import('./screens/cards/SupplyDebtCard')),
    },
  ],
};
export { getSupplyDebtSummary } from './repositories/debt';
export { supplyKeys } from './hooks/supplyKeys';
export type { SupplyDebtRow } from './types';
