// One mapping per cargo table: row (snake case) to record (camel case).
import type {
  CargoDriver,
  CargoMaintenanceRecord,
  CargoOrder,
  CargoOrderItem,
  CargoOrderSource,
  CargoStatusChange,
  CargoVehicle,
} from '../types';

export type Row = Record<string, unknown>;

const text = (value: unknown): string => (value === null || value === undefined ? '' : String(value));
const textOrNull = (value: unknown): string | null => (value === null || value === undefined ? null : String(value));
const num = (value: unknown): number => (typeof value === 'number' ? value : Number(value ?? 0) || 0);
const numOrNull = (value: unknown): number | null => (value === null || value === undefined || value === '' ? null : num(value));

export function toCargoVehicle(row: Row): CargoVehicle {
  return {
    id: text(row.id),
    businessId: text(row.business_id),
    name: text(row.name),
    plate: text(row.plate),
    type: text(row.type) as CargoVehicle['type'],
    capacityKg: numOrNull(row.capacity_kg),
    status: text(row.status) as CargoVehicle['status'],
    notes: textOrNull(row.notes),
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
    assignedDriverName: textOrNull(row.assigned_driver_name),
  };
}

export function toCargoDriver(row: Row): CargoDriver {
  return {
    id: text(row.id),
    businessId: text(row.business_id),
    name: text(row.name),
    phone: textOrNull(row.phone),
    licenseNumber: textOrNull(row.license_number),
    vehicleId: textOrNull(row.vehicle_id),
    status: text(row.status) as CargoDriver['status'],
    rating: num(row.rating),
    totalDeliveries: num(row.total_deliveries),
    notes: textOrNull(row.notes),
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
    vehicleName: textOrNull(row.vehicle_name),
    vehiclePlate: textOrNull(row.vehicle_plate),
  };
}

export function toCargoOrder(row: Row): CargoOrder {
  return {
    id: text(row.id),
    businessId: text(row.business_id),
    orderNumber: text(row.order_number),
    recipientName: text(row.recipient_name),
    recipientPhone: textOrNull(row.recipient_phone),
    recipientAddress: text(row.recipient_address),
    pickupAddress: textOrNull(row.pickup_address),
    recipientLat: numOrNull(row.recipient_lat),
    recipientLng: numOrNull(row.recipient_lng),
    driverId: textOrNull(row.driver_id),
    vehicleId: textOrNull(row.vehicle_id),
    status: text(row.status) as CargoOrder['status'],
    shippingCost: num(row.shipping_cost),
    codAmount: num(row.cod_amount),
    weightKg: numOrNull(row.weight_kg),
    notes: textOrNull(row.notes),
    deliveryNote: textOrNull(row.delivery_note),
    hasProof: num(row.has_proof) === 1,
    scheduledAt: textOrNull(row.scheduled_at),
    pickedUpAt: textOrNull(row.picked_up_at),
    deliveredAt: textOrNull(row.delivered_at),
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
    source: (textOrNull(row.source) || 'manual') as CargoOrderSource,
    driverName: textOrNull(row.driver_name),
    vehicleName: textOrNull(row.vehicle_name),
    vehiclePlate: textOrNull(row.vehicle_plate),
    itemsCount: num(row.items_count),
  };
}

export function toCargoOrderItem(row: Row): CargoOrderItem {
  return {
    id: text(row.id),
    orderId: text(row.order_id),
    businessId: text(row.business_id),
    productId: textOrNull(row.product_id),
    name: text(row.name),
    qty: num(row.qty),
    weightKg: numOrNull(row.weight_kg),
    notes: textOrNull(row.notes),
  };
}

export function toCargoStatusChange(row: Row): CargoStatusChange {
  return {
    id: text(row.id),
    orderId: text(row.order_id),
    businessId: text(row.business_id),
    status: text(row.status) as CargoStatusChange['status'],
    notes: textOrNull(row.notes),
    createdAt: text(row.created_at),
  };
}

export function toCargoMaintenance(row: Row): CargoMaintenanceRecord {
  return {
    id: text(row.id),
    vehicleId: text(row.vehicle_id),
    businessId: text(row.business_id),
    type: text(row.type),
    description: textOrNull(row.description),
    cost: num(row.cost),
    mileage: numOrNull(row.mileage),
    serviceDate: text(row.service_date),
    nextServiceDate: textOrNull(row.next_service_date),
    createdAt: text(row.created_at),
  };
}
