// Cargo and delivery: the public face.
import { lazy } from 'react';
import { loadedOnSearch, type Feature } from '@/app/featureContract';
import { CARGO_INVALIDATION } from './hooks/cargoKeys';
import { lazyWithTexts } from '@/i18n';

export const cargoFeature: Feature = {
  id: 'cargo',
  routes: [
    { path: '/cargo', screen: 'CargoPage', permission: 'cargo.view' },
    { path: '/orders', screen: 'OrdersPage', permission: 'cargo.view' },
  ],
  screens: {
    CargoPage: lazyWithTexts(() => import('./screens/CargoPage')),
    OrdersPage: lazyWithTexts(() => import('./screens/OrdersPage')),
  },
  searchSources: [{ order: 3, table: 'cargo_orders', search: loadedOnSearch(() => import('./orderSearch').then((m) => m.searchOrders)) }],
  dashboardCards: [
    {
      widget: 'cargoStatus',
      order: 80,
      module: 'cargo',
      label: { key: 'dashboard.widgets.cargoStatus', fallback: 'Delivery status' },
      Card: lazy(() => import('./screens/cards/CargoStatusCard')),
    },
    {
      widget: 'newOrders',
      order: 90,
      module: 'cargo',
      label: { key: 'dashboard.widgets.newOrders', fallback: 'Новые заказы' },
      Card: lazy(() => import('./screens/cards/NewOrdersCard')),
    },
  ],
  invalidation: CARGO_INVALIDATION,
};
export { orderStatusText } from './orderStatusText';
export { useNewOrdersCount } from './hooks/useNewOrdersCount';
export { cargoKeys } from './hooks/cargoKeys';
export { getCargoDashboardStats, countPendingIncomingOrders } from './repositories';
export type { CargoDashboardStats, CargoOrderStatus } from './types';
