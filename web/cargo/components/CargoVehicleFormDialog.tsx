import { Input, NumberField, Select } from '@/app/ui';
import { formatQuantity, useTranslate } from '@/i18n';
import type { CargoVehicleChanges, NewCargoVehicle } from '../repositories';
import { trimmedOrNull, typedNegative, typedNumberOrNull } from '../rules/formInput';
import { CARGO_VEHICLE_STATUSES, CARGO_VEHICLE_TYPES, type CargoVehicle, type CargoVehicleStatus, type CargoVehicleType } from '../types';
import { vehicleStatusText, vehicleTypeText } from './cargoLook';
import { FleetFormDialog, useFleetFormFields } from './FleetFormDialog';

export interface CargoVehicleFormDialogProps {
  open: boolean;
  vehicle: CargoVehicle | null;
  businessId: string;
  saving: boolean;
  onCreate: (input: NewCargoVehicle) => void;
  onUpdate: (id: string, changes: CargoVehicleChanges) => void;
  onClose: () => void;
}

const EMPTY = { name: '', plate: '', type: 'van' as CargoVehicleType, capacity: '', status: 'active' as CargoVehicleStatus, notes: '' };

const fieldsOf = (vehicle: CargoVehicle): typeof EMPTY => ({
  name: vehicle.name,
  plate: vehicle.plate,
  type: vehicle.type,
  capacity: vehicle.capacityKg === null ? '' : formatQuantity(vehicle.capacityKg),
  status: vehicle.status,
  notes: vehicle.notes ?? '',
});

export function CargoVehicleFormDialog({ open, vehicle, businessId, saving, onCreate, onUpdate, onClose }: CargoVehicleFormDialogProps) {
  const t = useTranslate();
  const { fields, set } = useFleetFormFields(open, vehicle, EMPTY, fieldsOf);
  const capacity = typedNumberOrNull(fields.capacity);
  const capacityRefused = fields.capacity.trim() !== '' && (capacity === null || capacity < 0);
  const canSave = fields.name.trim() !== '' && fields.plate.trim() !== '' && !capacityRefused && !saving;
  const save = () => {
    if (!canSave) return;
    const changes = {
      name: fields.name.trim(),
      plate: fields.plate.trim().toUpperCase(),
      type: fields.type,
      capacityKg: capacity,
      status: fields.status,
      notes: trimmedOrNull(fields.notes),
    };
    if (vehicle) onUpdate(vehicle.id, changes);
    else onCreate({ ...changes, businessId });
  };
  return (
    <FleetFormDialog
      open={open}
      editing={vehicle !== null}
      editTitle={t('cargo.vehicle.edit', 'Edit vehicle')}
      newTitle={t('cargo.vehicle.new', 'New vehicle')}
      canSave={canSave}
      saving={saving}
      onSave={save}
      onClose={onClose}
      statuses={CARGO_VEHICLE_STATUSES}
      statusText={vehicleStatusText}
      status={fields.status}
      onStatus={(status) => set({ status })}
      notes={fields.notes}
      onNotes={(notes) => set({ notes })}
    >
      <Input label={t('cargo.vehicle.name', 'Name')} placeholder={t('cargo.vehicle.namePlaceholder', '')} required value={fields.name} onChange={(e) => set({ name: e.target.value })} />
      <Input label={t('cargo.vehicle.plate', 'Plate')} placeholder="ABC 123 KZ" required value={fields.plate} onChange={(e) => set({ plate: e.target.value })} />
      <Select
        label={t('cargo.vehicle.type', 'Type')}
        value={fields.type}
        onChange={(e) => set({ type: e.target.value as CargoVehicleType })}
        options={CARGO_VEHICLE_TYPES.map((type) => ({ value: type, label: vehicleTypeText(type) }))}
      />
      <NumberField
        label={t('cargo.vehicle.capacityKg', 'Capacity, kg')}
        placeholder="1500"
        value={fields.capacity}
        error={typedNegative(fields.capacity) ? t('cargo.order.negativeAmount', 'The amount cannot be negative') : undefined}
        onText={(capacity) => set({ capacity })}
      />
    </FleetFormDialog>
  );
}
