import { useEffect, useState } from 'react';
import { Button, Input, ResponsiveDialog, Select, Textarea } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { CargoDriverChanges, NewCargoDriver } from '../repositories';
import { trimmedOrNull } from '../rules/formInput';
import { CARGO_DRIVER_STATUSES, type CargoDriver, type CargoDriverStatus, type CargoVehicle } from '../types';
import { driverStatusText } from './cargoLook';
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

export function CargoDriverFormDialog({ open, driver, businessId, vehicles, saving, onCreate, onUpdate, onClose }: CargoDriverFormDialogProps) {
  const t = useTranslate();
  const [fields, setFields] = useState(EMPTY);
  const set = (changes: Partial<typeof EMPTY>) => setFields((current) => ({ ...current, ...changes }));
  useEffect(() => {
    if (!open) return;
    setFields(
      driver
        ? { name: driver.name, phone: driver.phone ?? '', license: driver.licenseNumber ?? '', vehicleId: driver.vehicleId ?? '', status: driver.status, notes: driver.notes ?? '' }
        : EMPTY,
    );
  }, [open, driver]);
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
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      size="sm"
      title={driver ? t('cargo.driver.edit', 'Edit driver') : t('cargo.driver.new', 'New driver')}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="secondary" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button onClick={save} disabled={!canSave} loading={saving}>
            {driver ? t('action.save', 'Save') : t('action.add', 'Add')}
          </Button>
        </div>
      }
    >
      <form
        className="flex flex-col gap-3"
        onSubmit={(event) => {
          event.preventDefault();
          save();
        }}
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
        <Select
          label={t('products.table.status', 'Status')}
          value={fields.status}
          onChange={(e) => set({ status: e.target.value as CargoDriverStatus })}
          options={CARGO_DRIVER_STATUSES.map((status) => ({ value: status, label: driverStatusText(status) }))}
        />
        <Textarea label={t('cp.note', 'Note')} rows={2} placeholder={t('cargo.notes.placeholder', '')} value={fields.notes} onChange={(e) => set({ notes: e.target.value })} />
        <button type="submit" hidden aria-hidden />
      </form>
    </ResponsiveDialog>
  );
}
