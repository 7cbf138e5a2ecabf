import type { CargoDriverStatus, CargoOrderStatus } from '../types';

// The statuses an order may move to from each status; the last three are final.
export const CARGO_STATUS_TRANSITIONS: Readonly<Record<CargoOrderStatus, readonly CargoOrderStatus[]>> = {
  pending: ['assigned', 'cancelled'],
  assigned: ['picked_up', 'cancelled'],
  picked_up: ['in_transit'],
  in_transit: ['delivered', 'failed'],
  delivered: [],
  failed: [],
  cancelled: [],
};

export function canMoveOrder(from: CargoOrderStatus, to: CargoOrderStatus): boolean {
  return CARGO_STATUS_TRANSITIONS[from]?.includes(to) ?? false;
}

// Moving there needs a reason, kept as the note of the history row.
export function needsReason(status: CargoOrderStatus): boolean {
  return status === 'failed' || status === 'cancelled';
}

// Picked up or in transit: the driver is out with it.
export const ON_THE_ROAD: readonly CargoOrderStatus[] = ['picked_up', 'in_transit'];

// Assigned, picked up or in transit: the order is being delivered.
export const IN_PROGRESS: readonly CargoOrderStatus[] = ['assigned', 'picked_up', 'in_transit'];

export const FINAL_STATUSES: readonly CargoOrderStatus[] = ['delivered', 'failed', 'cancelled'];

// The order's driver after a status change: none for the statuses that leave the driver alone. A driver with
// another order still on the road stays on delivery.
export function driverStatusAfter(status: CargoOrderStatus, otherOrdersOnTheRoad: number): CargoDriverStatus | null {
  if (ON_THE_ROAD.includes(status)) return 'on_delivery';
  if (FINAL_STATUSES.includes(status)) return otherOrdersOnTheRoad > 0 ? 'on_delivery' : 'active';
  return null;
}
