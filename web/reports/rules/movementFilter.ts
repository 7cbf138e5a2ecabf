import { localDayStart } from '@/i18n';
import type { MovementFilters } from '../types';

// The screen's filter: ids and local calendar days (YYYY-MM-DD), each empty when not chosen.
export interface MovementFilterInput {
  productId: string;
  warehouseId: string;
  from: string;
  to: string;
}

export const NO_MOVEMENT_FILTER: MovementFilterInput = { productId: '', warehouseId: '', from: '', to: '' };

function localMidnight(day: string, daysLater: number): string | null {
  try {
    return localDayStart(day, daysLater);
  } catch {
    return null;
  }
}

// The query's filter, from local midnight of the first day to local midnight after the last; null when the
// days cannot be a range (a date that is no date, the end before the start), so that nothing runs.
export function movementQueryFilter(input: MovementFilterInput): MovementFilters | null {
  const dateFrom = input.from ? localMidnight(input.from, 0) : undefined;
  const dateTo = input.to ? localMidnight(input.to, 1) : undefined;
  if (dateFrom === null || dateTo === null) return null;
  if (dateFrom && dateTo && dateTo <= dateFrom) return null;
  return {
    ...(input.productId ? { productId: input.productId } : {}),
    ...(input.warehouseId ? { warehouseId: input.warehouseId } : {}),
    ...(dateFrom ? { dateFrom } : {}),
    ...(dateTo ? { dateTo } : {}),
  };
}
