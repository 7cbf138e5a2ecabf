// Quantities are kept in thousandths (weighed goods); sums and differences of binary fractions are rounded back
// to them before they are stored.
import { nearScaled, toScaled } from './exactDecimal';

export const QTY_PLACES = 3;

export function roundQuantity(qty: number): number {
  return (nearScaled(qty, QTY_PLACES) ?? Number(toScaled(qty, QTY_PLACES))) / 10 ** QTY_PLACES;
}
