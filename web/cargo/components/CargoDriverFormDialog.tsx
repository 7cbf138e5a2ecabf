import { Input, Select } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { CargoDriverChanges, NewCargoDriver } from '../repositories';
import { trimmedOrNull } from '../rules/formInput';
import { CARGO_DRIVER_STATUSES, type CargoDriver, type CargoDriverStatus, type CargoVehicle } from '../types';
import { driverStatusText } from './cargoLook';
import { FleetFormDialog, useFleetFormFields } from './FleetFormDialog';
import { vehicleOptions } from './fleetOptions';

export interface CargoDriverFormDialogProps {
  open: boolean;
  driver: CargoDriver | null;
  businessId: string;
  vehicles: readonly CargoVehicle[];
  saving: boolean;
  onCreate: (input: NewCargoDriver) => void;
  onUpdate: (id: string, changes: CargoDriverChanges) => void;
  onClose: () => void;
}

const EMPTY = { name: '', phone: '', license: '', vehicleId: '', status: 'active' as CargoDriverStatus, notes: '' };

const fieldsOf = (driver: CargoDriver): typeof EMPTY => ({
  name: driver.name,
  phone: driver.phone ?? '',
  license: driver.licenseNumber ?? '',
  vehicleId: driver.vehicleId ?? '',
  status: driver.status,
  notes: driver.notes ?? '',
});

export function CargoDriverFormDialog({ open, driver, businessId, vehicles, saving, onCreate, onUpdate, onClose }: CargoDriverFormDialogProps) {
  const t = useTranslate();
  const { fields, set } = useFleetFormFields(open, driver, EMPTY, fieldsOf);
  const canSave = fields.name.trim() !== '' && !saving;
  const save = () => {
    if (!canSave) return;
    const changes = {
      name: fields.name.trim(),
      phone: trimmedOrNull(fields.phone),
      licenseNumber: trimmedOrNull(fields.license),
      vehicleId: fields.vehicleId || null,
      status: fields.status,
      notes: trimmedOrNull(fields.notes),
    };
    if (driver) onUpdate(driver.id, changes);
    else onCreate({ ...changes, businessId });
  };
  return (
    <FleetFormDialog
      open={open}
      editing={driver !== null}
      editTitle={t('cargo.driver.edit', 'Edit driver')}
      newTitle={t('cargo.driver.new', 'New driver')}
      canSave={canSave}
      saving={saving}
      onSave={save}
      onClose={onClose}
      statuses={CARGO_DRIVER_STATUSES}
      statusText={driverStatusText}
      status={fields.status}
      onStatus={(status) => set({ status })}
      notes={fields.notes}
      notesPlaceholder={t('cargo.notes.placeholder', '')}
      onNotes={(notes) => set({ notes })}
    >
      <Input label={t('cargo.driver.name', 'Full name')} placeholder={t('cargo.driver.namePlaceholder', '')} required value={fields.name} onChange={(e) => set({ name: e.target.value })} />
      <Input label={t('cp.phone', 'Phone')} type="tel" placeholder="+7 700 000 00 00" value={fields.phone} onChange={(e) => set({ phone: e.target.value })} />
      <Input label={t('cargo.driver.licenseNumber', 'License number')} placeholder="AA123456" value={fields.license} onChange={(e) => set({ license: e.target.value })} />
      <Select
        label={t('cargo.driver.vehicle', 'Vehicle')}
        value={fields.vehicleId}
        onChange={(e) => set({ vehicleId: e.target.value })}
        options={vehicleOptions(vehicles, t('cargo.driver.noVehicle', 'No vehicle'), driver?.vehicleId ?? null, true)}
      />
    </FleetFormDialog>
  );
}
