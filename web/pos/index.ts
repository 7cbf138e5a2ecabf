// The point of sale's public face.
export { getPosTodaySummary } from './repository/reports';
export type * from './types';
