import { Badge, type BadgeVariant } from '@/app/ui';
import { translate } from '@/i18n';
import { orderStatusText } from '../orderStatusText';
import type { CargoDriverStatus, CargoOrderStatus, CargoVehicleStatus, CargoVehicleType } from '../types';

const ORDER_BADGES: Record<CargoOrderStatus, BadgeVariant> = {
  pending: 'neutral',
  assigned: 'info',
  picked_up: 'warning',
  in_transit: 'warning',
  delivered: 'success',
  failed: 'error',
  cancelled: 'neutral',
};

const DRIVER_TEXTS: Record<CargoDriverStatus, [string, BadgeVariant]> = {
  active: ['Активен', 'success'],
  inactive: ['Неактивен', 'neutral'],
  on_delivery: ['В рейсе', 'warning'],
};

const VEHICLE_TEXTS: Record<CargoVehicleStatus, [string, BadgeVariant]> = {
  active: ['Активен', 'success'],
  maintenance: ['На техническом обслуживании', 'warning'],
  inactive: ['Не активен', 'neutral'],
};

const VEHICLE_TYPES: Record<CargoVehicleType, string> = {
  van: 'Газель / Минивэн',
  truck: 'Грузовик',
  motorcycle: 'Мотоцикл / Скутер',
  other: 'Другое',
};

export function OrderStatusBadge({ status }: { status: CargoOrderStatus }) {
  return <Badge variant={ORDER_BADGES[status] ?? 'neutral'}>{orderStatusText(status)}</Badge>;
}

export const driverStatusText = (status: CargoDriverStatus) => translate(`cargo.driver.status.${status}`, DRIVER_TEXTS[status]?.[0] ?? status);

export function DriverStatusBadge({ status }: { status: CargoDriverStatus }) {
  return <Badge variant={DRIVER_TEXTS[status]?.[1] ?? 'neutral'}>{driverStatusText(status)}</Badge>;
}

export const vehicleStatusText = (status: CargoVehicleStatus) => translate(`cargo.vehicle.status.${status}`, VEHICLE_TEXTS[status]?.[0] ?? status);

export function VehicleStatusBadge({ status }: { status: CargoVehicleStatus }) {
  return <Badge variant={VEHICLE_TEXTS[status]?.[1] ?? 'neutral'}>{vehicleStatusText(status)}</Badge>;
}

export const vehicleTypeText = (type: CargoVehicleType) => translate(`cargo.vehicle.type.${type}`, VEHICLE_TYPES[type] ?? type);

// "<name> (<plate>)", the name alone without a plate.
export const vehicleLabel = (name: string | null, plate: string | null) => (name ? (plate ? `${name} (${plate})` : name) : '—');
