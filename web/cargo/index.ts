// Cargo and delivery: the public face.
import type { Feature } from '@/app/featureContract';
import { orderSearch } from './orderSearch';

export const cargoFeature: Feature = {
  id: 'cargo',
  searchSources: [orderSearch],
};
export { orderStatusText } from './orderStatusText';
