// The point of sale's public face.
import { lazy } from 'react';

export const PosPage = lazy(() => import('./screens/PosPage'));
export { getPosTodaySummary } from './repository/reports';
export type * from './types';
