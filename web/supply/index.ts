// Supply contracts: the public face.
import type { Feature } from '@/app/featureContract';
import { SUPPLY_QUERY_KEYS, SUPPLY_SOURCE_TABLES } from './supplyKeys';

export const supplyFeature: Feature = {
  id: 'supply',
  routes: [{ path: '/supplier', screen: 'SupplierPage', permission: 'supplier.view' }],
  invalidation: [{ tables: SUPPLY_SOURCE_TABLES, keys: SUPPLY_QUERY_KEYS }],
};
