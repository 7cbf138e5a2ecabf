// Supply contracts: the public face.
import type { Feature } from '@/app/featureContract';
import { SUPPLY_QUERY_KEYS, SUPPLY_SOURCE_TABLES } from './supplyKeys';

export const supplyFeature: Feature = {
  id: 'supply',
  invalidation: [{ tables: SUPPLY_SOURCE_TABLES, keys: SUPPLY_QUERY_KEYS }],
};
