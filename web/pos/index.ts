// The point of sale's public face.
import { lazy } from 'react';
import type { Feature } from '@/app/featureContract';

export const PosPage = lazy(() => import('./screens/PosPage'));

export const posFeature: Feature = {
  id: 'pos',
  screens: { PosPage },
};
export { getPosTodaySummary } from './repositories/reports';
export type * from './types';
