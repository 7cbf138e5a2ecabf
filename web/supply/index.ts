// Supply contracts: the public face.
import type { Feature } from '@/app/featureContract';
import { SUPPLY_INVALIDATION } from './hooks/supplyKeys';

export const supplyFeature: Feature = {
  id: 'supply',
  routes: [{ path: '/supplier', screen: 'SupplierPage', permission: 'supplier.view' }],
  invalidation: SUPPLY_INVALIDATION,
};
export { getSupplyDebtSummary } from './repositories/debt';
export type { SupplyDebtRow } from './types';
