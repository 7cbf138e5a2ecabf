// Cargo and delivery: the public face.
import type { Feature } from '@/app/featureContract';
import { orderSearch } from './orderSearch';

export const cargoFeature: Feature = {
  id: 'cargo',
  routes: [
    { path: '/cargo', screen: 'CargoPage', permission: 'cargo.view' },
    { path: '/orders', screen: 'OrdersPage', permission: 'cargo.view' },
  ],
  searchSources: [orderSearch],
};
export { orderStatusText } from './orderStatusText';
