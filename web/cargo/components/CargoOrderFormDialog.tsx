import { lazy, Suspense, useEffect, useState } from 'react';
import { typedNumberProblem } from '@/app/money';
import { Input, NumberField, Select, Spinner, Textarea } from '@/app/ui';
import { CargoFormDialog } from './CargoFormDialog';
import { formatQuantity, useTranslate } from '@/i18n';
import type { CargoOrderChanges, NewCargoOrder } from '../repositories';
import { moneyField, trimmedOrNull, typedNegative, typedNumberOrNull } from '../rules/formInput';
import type { CargoDriver, CargoOrder, CargoPoint, CargoVehicle } from '../types';
import { driverOptions, vehicleOptions } from './fleetOptions';

const LocationPicker = lazy(() => import('../map/LocationPicker'));

export interface CargoOrderFormDialogProps {
  open: boolean;
  order: CargoOrder | null;
  businessId: string;
  suggestedNumber: string | undefined;
  drivers: readonly CargoDriver[];
  vehicles: readonly CargoVehicle[];
  saving: boolean;
  onCreate: (input: NewCargoOrder) => void;
  onUpdate: (id: string, changes: CargoOrderChanges) => void;
  onClose: () => void;
}

interface FormFields {
  number: string;
  name: string;
  phone: string;
  weight: string;
  address: string;
  pickup: string;
  driverId: string;
  vehicleId: string;
  cost: string;
  cod: string;
  notes: string;
  point: CargoPoint | null;
}

const EMPTY: FormFields = { number: '', name: '', phone: '', weight: '', address: '', pickup: '', driverId: '', vehicleId: '', cost: '0', cod: '0', notes: '', point: null };

function fieldsOf(order: CargoOrder): FormFields {
  return {
    number: order.orderNumber,
    name: order.recipientName,
    phone: order.recipientPhone ?? '',
    weight: order.weightKg === null ? '' : formatQuantity(order.weightKg),
    address: order.recipientAddress,
    pickup: order.pickupAddress ?? '',
    driverId: order.driverId ?? '',
    vehicleId: order.vehicleId ?? '',
    cost: formatQuantity(order.shippingCost),
    cod: formatQuantity(order.codAmount),
    notes: order.notes ?? '',
    point: order.recipientLat !== null && order.recipientLng !== null ? { lat: order.recipientLat, lng: order.recipientLng } : null,
  };
}

export function CargoOrderFormDialog({ open, order, businessId, suggestedNumber, drivers, vehicles, saving, onCreate, onUpdate, onClose }: CargoOrderFormDialogProps) {
  const t = useTranslate();
  const [fields, setFields] = useState<FormFields>(EMPTY);
  const set = (changes: Partial<FormFields>) => setFields((current) => ({ ...current, ...changes }));

  useEffect(() => {
    if (open) setFields(order ? fieldsOf(order) : EMPTY);
  }, [open, order]);
  useEffect(() => {
    if (open && !order && suggestedNumber) setFields((current) => (current.number === '' ? { ...current, number: suggestedNumber } : current));
  }, [open, order, suggestedNumber]);

  const cost = moneyField(fields.cost);
  const cod = moneyField(fields.cod);
  const negative = t('cargo.order.negativeAmount', 'The amount cannot be negative');
  const canSave = fields.name.trim() !== '' && fields.address.trim() !== '' && cost !== null && cod !== null && !typedNumberProblem(fields.weight, { min: 0 }) && !saving;

  const save = () => {
    if (!canSave) return;
    const changes: Omit<NewCargoOrder, 'businessId' | 'orderNumber'> = {
      recipientName: fields.name.trim(),
      recipientAddress: fields.address.trim(),
      recipientPhone: trimmedOrNull(fields.phone),
      pickupAddress: trimmedOrNull(fields.pickup),
      notes: trimmedOrNull(fields.notes),
      driverId: fields.driverId || null,
      vehicleId: fields.vehicleId || null,
      shippingCost: cost,
      codAmount: cod,
      weightKg: typedNumberOrNull(fields.weight),
      recipientLat: fields.point?.lat ?? null,
      recipientLng: fields.point?.lng ?? null,
    };
    if (order) onUpdate(order.id, changes);
    else onCreate({ ...changes, businessId, orderNumber: fields.number.trim() || suggestedNumber || '' });
  };

  const chooseDriver = (driverId: string) => {
    const driver = drivers.find((d) => d.id === driverId);
    set(!order && driver?.vehicleId && !fields.vehicleId ? { driverId, vehicleId: driver.vehicleId } : { driverId });
  };

  return (
    <CargoFormDialog
      open={open}
      onClose={onClose}
      size="md"
      title={order ? `${t('cargo.order.edit', 'Edit order')} ${order.orderNumber}` : t('cargo.order.new', 'New order')}
      saveLabel={order ? t('action.save', 'Save') : t('common.create', 'Create')}
      canSave={canSave}
      saving={saving}
      onSave={save}
      className="grid grid-cols-1 gap-3 sm:grid-cols-2"
    >
        <Input label={t('cargo.order.number', 'Order number')} placeholder="CRG-001" value={fields.number} readOnly={order !== null} onChange={(e) => set({ number: e.target.value })} />
        <Input label={t('cargo.order.recipientName', 'Recipient name')} placeholder={t('cargo.order.recipientNamePlaceholder', '')} required value={fields.name} onChange={(e) => set({ name: e.target.value })} />
        <Input label={t('cp.phone', 'Phone')} type="tel" placeholder="+7 700 000 00 00" value={fields.phone} onChange={(e) => set({ phone: e.target.value })} />
        <NumberField label={t('cargo.order.weightKg', 'Weight, kg')} min={0} value={fields.weight} onText={(weight) => set({ weight })} />
        <Input
          containerClassName="sm:col-span-2"
          label={t('cargo.order.recipientAddress', 'Delivery address')}
          placeholder={t('cargo.order.recipientAddressPlaceholder', '')}
          required
          value={fields.address}
          onChange={(e) => set({ address: e.target.value })}
        />
        <div className="flex flex-col gap-1.5 sm:col-span-2">
          <span className="text-[13px] font-medium text-fg">{t('cargo.order.mapLocation', 'Map location')}</span>
          <Suspense fallback={<div className="flex h-[200px] items-center justify-center rounded-lg border border-line bg-inset"><Spinner /></div>}>
            <LocationPicker height={200} position={fields.point} onChange={(point) => set({ point })} label={t('cargo.order.mapLocation', 'Map location')} />
          </Suspense>
        </div>
        <Input
          containerClassName="sm:col-span-2"
          label={t('cargo.order.pickupAddress', 'Pickup address')}
          placeholder={t('cargo.order.pickupAddressPlaceholder', '')}
          value={fields.pickup}
          onChange={(e) => set({ pickup: e.target.value })}
        />
        <Select
          label={t('cargo.driver.label', 'Driver')}
          value={fields.driverId}
          onChange={(e) => chooseDriver(e.target.value)}
          options={driverOptions(drivers, t('cargo.filters.allDrivers', 'All drivers'), order?.driverId ?? null)}
        />
        <Select
          label={t('cargo.driver.vehicle', 'Vehicle')}
          value={fields.vehicleId}
          onChange={(e) => set({ vehicleId: e.target.value })}
          options={vehicleOptions(vehicles, t('cargo.driver.noVehicle', 'No vehicle'), order?.vehicleId ?? null, true)}
        />
        <NumberField label={t('cargo.order.shippingCost', 'Shipping cost')} value={fields.cost} error={typedNegative(fields.cost) ? negative : undefined} onText={(text) => set({ cost: text })} />
        <NumberField label={t('cargo.order.codAmount', 'Cash on delivery')} value={fields.cod} error={typedNegative(fields.cod) ? negative : undefined} onText={(text) => set({ cod: text })} />
        <Textarea containerClassName="sm:col-span-2" label={t('cp.note', 'Note')} rows={2} placeholder={t('cargo.notes.placeholder', '')} value={fields.notes} onChange={(e) => set({ notes: e.target.value })} />
    </CargoFormDialog>
  );
}
