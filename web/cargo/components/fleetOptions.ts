import { translate } from '@/i18n';
import type { SelectOption } from '@/app/ui';
import type { CargoDriver, CargoVehicle } from '../types';
import { driverStatusText, vehicleLabel, vehicleStatusText } from './cargoLook';

// Drivers that are not inactive, one on delivery marked; the one chosen now stays offered with its status.
export function driverOptions(drivers: readonly CargoDriver[], noneLabel: string, keptId: string | null): SelectOption[] {
  const offered = drivers.filter((driver) => driver.status !== 'inactive' || driver.id === keptId);
  return [
    { value: '', label: noneLabel },
    ...offered.map((driver) => ({
      value: driver.id,
      label:
        driver.status === 'on_delivery'
          ? `${driver.name} (${translate('cargo.driver.onDeliverySuffix', 'on delivery')})`
          : driver.status === 'inactive'
            ? `${driver.name} (${driverStatusText(driver.status)})`
            : driver.name,
    })),
  ];
}

// Active vehicles, or all of them; the one chosen now stays offered with its status.
export function vehicleOptions(vehicles: readonly CargoVehicle[], noneLabel: string, keptId: string | null, activeOnly: boolean): SelectOption[] {
  const offered = vehicles.filter((vehicle) => !activeOnly || vehicle.status === 'active' || vehicle.id === keptId);
  return [
    { value: '', label: noneLabel },
    ...offered.map((vehicle) => ({
      value: vehicle.id,
      label: vehicle.status === 'active' || !activeOnly ? vehicleLabel(vehicle.name, vehicle.plate) : `${vehicleLabel(vehicle.name, vehicle.plate)} · ${vehicleStatusText(vehicle.status)}`,
    })),
  ];
}
