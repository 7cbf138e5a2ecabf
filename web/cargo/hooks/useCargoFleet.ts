import { useMutation, useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { tablesChanged } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import {
  createCargoDriver,
  createCargoVehicle,
  deleteCargoDriver,
  deleteCargoVehicle,
  listCargoDrivers,
  listCargoVehicles,
  updateCargoDriver,
  updateCargoVehicle,
  type CargoDriverChanges,
  type CargoVehicleChanges,
  type NewCargoDriver,
  type NewCargoVehicle,
} from '../repositories';
import type { CargoDriver, CargoVehicle } from '../types';
import { cargoKeys } from './cargoKeys';
import { cargoFailure, cargoSuccess } from './cargoToasts';

// A form's open flag and the record it edits (none: a new one).
function useFormState<T>() {
  const [open, setOpen] = useState(false);
  const [editing, setEditing] = useState<T | null>(null);
  return {
    open,
    editing,
    openCreate: () => {
      setEditing(null);
      setOpen(true);
    },
    openEdit: (record: T) => {
      setEditing(record);
      setOpen(true);
    },
    close: () => {
      setOpen(false);
      setEditing(null);
    },
  };
}

const DRIVER_TABLES = ['cargo_drivers', 'cargo_orders'];
const VEHICLE_TABLES = ['cargo_vehicles', 'cargo_drivers', 'cargo_orders', 'cargo_maintenance'];

// Drivers and vehicles: their lists, forms and writes.
export function useCargoFleet({ driversEnabled, vehiclesEnabled }: { driversEnabled: boolean; vehiclesEnabled: boolean }) {
  const { businessId, ready } = useBusinessReady();
  const drivers = useQuery({ queryKey: cargoKeys.drivers(businessId), queryFn: () => listCargoDrivers(businessId), enabled: ready && driversEnabled });
  const vehicles = useQuery({ queryKey: cargoKeys.vehicles(businessId), queryFn: () => listCargoVehicles(businessId), enabled: ready && vehiclesEnabled });
  const driverForm = useFormState<CargoDriver>();
  const vehicleForm = useFormState<CargoVehicle>();

  const written = (tables: string[], key: string, fallback: string, after?: () => void) => async () => {
    await tablesChanged(tables);
    cargoSuccess(key, fallback);
    after?.();
  };

  const createDriver = useMutation({
    mutationFn: (input: NewCargoDriver) => createCargoDriver(input),
    onSuccess: written(DRIVER_TABLES, 'cargo.toast.driverCreated', 'Driver added', driverForm.close),
    onError: cargoFailure,
  });
  const updateDriver = useMutation({
    mutationFn: ({ id, changes }: { id: string; changes: CargoDriverChanges }) => updateCargoDriver(id, changes),
    onSuccess: written(DRIVER_TABLES, 'cargo.toast.driverUpdated', 'Driver updated', driverForm.close),
    onError: cargoFailure,
  });
  const deleteDriver = useMutation({
    mutationFn: (driver: CargoDriver) => deleteCargoDriver(driver.id),
    onSuccess: written(DRIVER_TABLES, 'cargo.toast.driverDeleted', 'Driver deleted'),
    onError: cargoFailure,
  });
  const createVehicle = useMutation({
    mutationFn: (input: NewCargoVehicle) => createCargoVehicle(input),
    onSuccess: written(VEHICLE_TABLES, 'cargo.toast.vehicleCreated', 'Vehicle added', vehicleForm.close),
    onError: cargoFailure,
  });
  const updateVehicle = useMutation({
    mutationFn: ({ id, changes }: { id: string; changes: CargoVehicleChanges }) => updateCargoVehicle(id, changes),
    onSuccess: written(VEHICLE_TABLES, 'cargo.toast.vehicleUpdated', 'Vehicle updated', vehicleForm.close),
    onError: cargoFailure,
  });
  const deleteVehicle = useMutation({
    mutationFn: (vehicle: CargoVehicle) => deleteCargoVehicle(vehicle.id),
    onSuccess: written(VEHICLE_TABLES, 'cargo.toast.vehicleDeleted', 'Vehicle deleted'),
    onError: cargoFailure,
  });

  return {
    businessId,
    drivers: drivers.data ?? [],
    driversLoading: drivers.isLoading,
    driversError: drivers.isError,
    vehicles: vehicles.data ?? [],
    vehiclesLoading: vehicles.isLoading,
    vehiclesError: vehicles.isError,
    driverForm,
    vehicleForm,
    createDriver,
    updateDriver,
    deleteDriver,
    createVehicle,
    updateVehicle,
    deleteVehicle,
  };
}

export type CargoFleetState = ReturnType<typeof useCargoFleet>;
