// Query keys of the cargo screens; the first element names the table or the read.
import type { CargoOrderFilters } from '../types';

export const cargoKeys = {
  orders: (businessId: string) => ['cargo_orders', businessId] as const,
  orderList: (businessId: string, filters: CargoOrderFilters) => ['cargo_orders', businessId, filters] as const,
  orderDetail: (orderId: string) => ['cargo_order_detail', orderId] as const,
  drivers: (businessId: string) => ['cargo_drivers', businessId] as const,
  vehicles: (businessId: string) => ['cargo_vehicles', businessId] as const,
  maintenance: (vehicleId: string) => ['cargo_maintenance', vehicleId] as const,
  stats: (businessId: string) => ['cargo_stats', businessId] as const,
  newOrdersCount: (businessId: string) => ['new-orders-count', businessId] as const,
  dashboard: (businessId: string) => ['cargo-dashboard', businessId] as const,
  driverLocations: ['driver-locations'] as const,
  mapPositions: ['cargo-locations'] as const,
  invite: (driverId: string) => ['driver-invite', driverId] as const,
};

// Which keys a change to each cargo table makes stale, besides the key named after the table; local writes
// and sync both go by it.
export const CARGO_INVALIDATION = [
  { tables: ['cargo_orders'], keys: ['cargo_order_detail', 'cargo_stats', 'new-orders-count', 'cargo-dashboard'] },
  { tables: ['cargo_order_items', 'cargo_status_history'], keys: ['cargo_orders', 'cargo_order_detail'] },
  { tables: ['cargo_drivers'], keys: ['cargo_orders', 'cargo_vehicles', 'cargo_stats'] },
  { tables: ['cargo_vehicles'], keys: ['cargo_orders', 'cargo_drivers', 'cargo_stats'] },
] as const;
