// Quantities are kept in thousandths (weighed goods); sums and differences of binary fractions are rounded back
// to them before they are stored.
import { toScaled } from './exactDecimal';

export const QTY_PLACES = 3;

export function roundQuantity(qty: number): number {
  return Number(toScaled(qty, QTY_PLACES)) / 10 ** QTY_PLACES;
}
