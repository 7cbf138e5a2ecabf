// Choices on the tables tab: a table's next reservation, tariffs in their order, the next tariff's minutes.
import type { BilliardReservation, BilliardTariff } from '../types';

export function nextReservationOf(tableId: string, reservations: readonly BilliardReservation[]): BilliardReservation | undefined {
  let next: BilliardReservation | undefined;
  for (const reservation of reservations) {
    if (reservation.tableId !== tableId || (reservation.status !== 'pending' && reservation.status !== 'confirmed')) continue;
    if (!next || reservation.reservedFrom < next.reservedFrom) next = reservation;
  }
  return next;
}

export const sortTariffs = (tariffs: readonly BilliardTariff[]): BilliardTariff[] =>
  [...tariffs].sort((a, b) => a.sortOrder - b.sortOrder || a.durationMinutes - b.durationMinutes);

// The first of 30, 60, 90 and 120 minutes that no tariff uses, else 60.
export function nextTariffMinutes(tariffs: readonly BilliardTariff[]): number {
  const used = new Set(tariffs.map((tariff) => tariff.durationMinutes));
  return [30, 60, 90, 120].find((minutes) => !used.has(minutes)) ?? 60;
}
