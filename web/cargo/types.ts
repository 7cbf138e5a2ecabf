// Records of the cargo module, as the repository hands them to the screens.

export const CARGO_ORDER_STATUSES = ['pending', 'assigned', 'picked_up', 'in_transit', 'delivered', 'failed', 'cancelled'] as const;
export type CargoOrderStatus = (typeof CARGO_ORDER_STATUSES)[number];

export const CARGO_DRIVER_STATUSES = ['active', 'inactive', 'on_delivery'] as const;
export type CargoDriverStatus = (typeof CARGO_DRIVER_STATUSES)[number];

export const CARGO_VEHICLE_STATUSES = ['active', 'maintenance', 'inactive'] as const;
export type CargoVehicleStatus = (typeof CARGO_VEHICLE_STATUSES)[number];

export const CARGO_VEHICLE_TYPES = ['van', 'truck', 'motorcycle', 'other'] as const;
export type CargoVehicleType = (typeof CARGO_VEHICLE_TYPES)[number];

export type CargoOrderSource = 'manual' | 'customer' | 'shop';

export interface CargoVehicle {
  id: string;
  businessId: string;
  name: string;
  plate: string;
  type: CargoVehicleType;
  capacityKg: number | null;
  status: CargoVehicleStatus;
  notes: string | null;
  createdAt: string;
  updatedAt: string;
  assignedDriverName: string | null;
}

export interface CargoDriver {
  id: string;
  businessId: string;
  name: string;
  phone: string | null;
  licenseNumber: string | null;
  vehicleId: string | null;
  status: CargoDriverStatus;
  rating: number;
  totalDeliveries: number;
  notes: string | null;
  createdAt: string;
  updatedAt: string;
  vehicleName: string | null;
  vehiclePlate: string | null;
}

// A listed order carries no proof photo (it can be large); `hasProof` says whether one is stored.
export interface CargoOrder {
  id: string;
  businessId: string;
  orderNumber: string;
  recipientName: string;
  recipientPhone: string | null;
  recipientAddress: string;
  pickupAddress: string | null;
  recipientLat: number | null;
  recipientLng: number | null;
  driverId: string | null;
  vehicleId: string | null;
  status: CargoOrderStatus;
  shippingCost: number;
  codAmount: number;
  weightKg: number | null;
  notes: string | null;
  deliveryNote: string | null;
  hasProof: boolean;
  scheduledAt: string | null;
  pickedUpAt: string | null;
  deliveredAt: string | null;
  createdAt: string;
  updatedAt: string;
  source: CargoOrderSource;
  driverName: string | null;
  vehicleName: string | null;
  vehiclePlate: string | null;
  itemsCount: number;
}

export interface CargoOrderItem {
  id: string;
  orderId: string;
  businessId: string;
  productId: string | null;
  name: string;
  qty: number;
  weightKg: number | null;
  notes: string | null;
}

export interface CargoStatusChange {
  id: string;
  orderId: string;
  businessId: string;
  status: CargoOrderStatus;
  notes: string | null;
  createdAt: string;
}

export interface CargoOrderDetail {
  items: CargoOrderItem[];
  statusHistory: CargoStatusChange[];
  proofPhoto: string | null;
}

export interface CargoMaintenanceRecord {
  id: string;
  vehicleId: string;
  businessId: string;
  type: string;
  description: string | null;
  cost: number;
  mileage: number | null;
  serviceDate: string;
  nextServiceDate: string | null;
  createdAt: string;
}

export interface CargoStats {
  totalOrders: number;
  pending: number;
  inProgress: number;
  delivered: number;
  failed: number;
  totalRevenue: number;
  totalCod: number;
  activeDrivers: number;
  activeVehicles: number;
}

export interface CargoDashboardStats {
  activeDeliveries: number;
  pendingOrders: number;
  todayDelivered: number;
}

// Empty fields do not filter; dates are local days (year-month-day).
export interface CargoOrderFilters {
  status?: CargoOrderStatus | '';
  driverId?: string;
  search?: string;
  dateFrom?: string;
  dateTo?: string;
  source?: 'incoming';
  limit?: number;
}

export interface CargoPoint {
  lat: number;
  lng: number;
}

export interface DriverPosition extends CargoPoint {
  driverId: string;
  recordedAt: string;
}

export interface DriverInvitation {
  code: string;
  claimed: boolean;
}
