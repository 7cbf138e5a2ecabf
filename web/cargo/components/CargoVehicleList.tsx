import { Pencil, Trash2, Truck } from 'lucide-react';
import type { ViewMode } from '@/app/screenKit';
import { Card, DataTable, EmptyState, Spinner, type TableColumn } from '@/app/ui';
import { formatQuantity, useTranslate } from '@/i18n';
import type { CargoVehicle } from '../types';
import { VehicleStatusBadge, vehicleTypeText } from './cargoLook';
import { RowActions, type RowAction } from './rowActions';

export interface CargoVehicleListProps {
  viewMode: ViewMode;
  vehicles: readonly CargoVehicle[];
  isLoading: boolean;
  onEdit: (vehicle: CargoVehicle) => void;
  onDelete: (vehicle: CargoVehicle) => void;
  onAdd: () => void;
}

export function CargoVehicleList({ viewMode, vehicles, isLoading, onEdit, onDelete, onAdd }: CargoVehicleListProps) {
  const t = useTranslate();
  if (isLoading) {
    return (
      <div className="flex justify-center py-10">
        <Spinner />
      </div>
    );
  }
  if (vehicles.length === 0) {
    return (
      <EmptyState
        icon={<Truck className="size-6" />}
        title={t('cargo.vehicle.emptyTitle', 'No vehicles')}
        description={t('cargo.vehicle.emptyDescription', '')}
        action={{ label: t('cargo.vehicle.add', 'Add vehicle'), onClick: onAdd }}
      />
    );
  }
  const capacity = (v: CargoVehicle) => (v.capacityKg === null ? '—' : `${formatQuantity(v.capacityKg)} ${t('cargo.order.kg', 'kg')}`);
  const actionsOf = (vehicle: CargoVehicle): RowAction[] => [
    { label: t('action.edit', 'Edit'), icon: <Pencil size={14} />, onClick: () => onEdit(vehicle) },
    { label: t('action.delete', 'Delete'), icon: <Trash2 size={14} />, onClick: () => onDelete(vehicle) },
  ];
  if (viewMode === 'grid') {
    return (
      <div className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">
        {vehicles.map((vehicle) => (
          <Card key={vehicle.id} className="flex min-w-0 flex-col gap-2">
            <div className="flex items-start justify-between gap-2">
              <div className="min-w-0">
                <p className="truncate font-semibold text-fg">{vehicle.name}</p>
                <p className="truncate text-[12px] text-fg-secondary">{vehicle.plate}</p>
              </div>
              <VehicleStatusBadge status={vehicle.status} />
            </div>
            <dl className="grid grid-cols-2 gap-x-3 gap-y-1 text-[12px]">
              <dt className="text-fg-secondary">{t('cargo.vehicle.type', 'Type')}</dt>
              <dd className="truncate text-right text-fg">{vehicleTypeText(vehicle.type)}</dd>
              <dt className="text-fg-secondary">{t('cargo.vehicle.capacityShort', 'Capacity')}</dt>
              <dd className="text-right text-fg">{capacity(vehicle)}</dd>
              <dt className="text-fg-secondary">{t('cargo.driver.label', 'Driver')}</dt>
              <dd className="truncate text-right text-fg">{vehicle.assignedDriverName ?? '—'}</dd>
            </dl>
            <div className="flex justify-end">
              <RowActions actions={actionsOf(vehicle)} />
            </div>
          </Card>
        ))}
      </div>
    );
  }
  const columns: TableColumn<CargoVehicle>[] = [
    {
      key: 'vehicle',
      header: t('cargo.vehicle.short', 'Vehicle'),
      render: (v) => (
        <div className="min-w-0 max-w-[16rem]">
          <p className="truncate">{v.name}</p>
          <p className="truncate text-[12px] text-fg-secondary">{v.plate}</p>
        </div>
      ),
    },
    { key: 'type', header: t('cargo.vehicle.type', 'Type'), render: (v) => vehicleTypeText(v.type) },
    { key: 'status', header: t('products.table.status', 'Status'), render: (v) => <VehicleStatusBadge status={v.status} /> },
    { key: 'capacity', header: t('cargo.vehicle.capacityShort', 'Capacity'), align: 'right', render: capacity },
    { key: 'driver', header: t('cargo.driver.label', 'Driver'), render: (v) => v.assignedDriverName ?? '—' },
    { key: 'actions', header: '', align: 'right', render: (v) => <RowActions actions={actionsOf(v)} /> },
  ];
  return <DataTable columns={columns} rows={[...vehicles]} rowKey={(v) => v.id} />;
}
