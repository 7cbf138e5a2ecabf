import { useEffect, useState } from 'react';
import { Button, Select } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { CargoDriver, CargoOrder, CargoVehicle } from '../types';
import { driverOptions, vehicleOptions } from './fleetOptions';

export interface CargoAssignPanelProps {
  order: CargoOrder;
  drivers: readonly CargoDriver[];
  vehicles: readonly CargoVehicle[];
  saving: boolean;
  onAssign: (driverId: string | null, vehicleId: string | null) => void;
}

// The driver and vehicle of a pending or assigned order; saving leaves the status as it is.
export function CargoAssignPanel({ order, drivers, vehicles, saving, onAssign }: CargoAssignPanelProps) {
  const t = useTranslate();
  const [driverId, setDriverId] = useState(order.driverId ?? '');
  const [vehicleId, setVehicleId] = useState(order.vehicleId ?? '');
  useEffect(() => {
    setDriverId(order.driverId ?? '');
    setVehicleId(order.vehicleId ?? '');
  }, [order.driverId, order.vehicleId]);
  const changed = driverId !== (order.driverId ?? '') || vehicleId !== (order.vehicleId ?? '');
  const chooseDriver = (id: string) => {
    setDriverId(id);
    const vehicle = drivers.find((driver) => driver.id === id)?.vehicleId;
    if (!vehicleId && vehicle) setVehicleId(vehicle);
  };
  return (
    <section className="rounded-lg border border-line p-3" aria-label={`${t('cargo.tabs.drivers', 'Drivers')} & ${t('cargo.tabs.vehicles', 'Vehicles')}`}>
      <h3 className="mb-2 text-[13px] font-semibold text-fg">
        {t('cargo.tabs.drivers', 'Drivers')} & {t('cargo.tabs.vehicles', 'Vehicles')}
      </h3>
      <div className="grid grid-cols-1 gap-2 sm:grid-cols-2">
        <Select aria-label={t('cargo.driver.label', 'Driver')} value={driverId} onChange={(e) => chooseDriver(e.target.value)} options={driverOptions(drivers, '—', order.driverId)} />
        <Select
          aria-label={t('cargo.driver.vehicle', 'Vehicle')}
          value={vehicleId}
          onChange={(e) => setVehicleId(e.target.value)}
          options={vehicleOptions(vehicles, t('cargo.driver.noVehicle', 'No vehicle'), order.vehicleId, false)}
        />
      </div>
      {changed && (
        <div className="mt-2 flex justify-end">
          <Button size="sm" loading={saving} disabled={saving} onClick={() => onAssign(driverId || null, vehicleId || null)}>
            {t('action.save', 'Save')}
          </Button>
        </div>
      )}
    </section>
  );
}
