import { KeyRound, Pencil, Trash2, UserRound } from 'lucide-react';
import type { ViewMode } from '@/app/screenKit';
import { Card, DataTable, EmptyState, Spinner, type TableColumn } from '@/app/ui';
import { formatNumber, useTranslate } from '@/i18n';
import type { CargoDriver } from '../types';
import { DriverStatusBadge, vehicleLabel } from './cargoLook';
import { RowActions, type RowAction } from './rowActions';

export interface CargoDriverListProps {
  viewMode: ViewMode;
  drivers: readonly CargoDriver[];
  isLoading: boolean;
  // Absent when the user may not invite drivers.
  onInvite?: (driver: CargoDriver) => void;
  onEdit: (driver: CargoDriver) => void;
  onDelete: (driver: CargoDriver) => void;
  onAdd: () => void;
}

export function CargoDriverList({ viewMode, drivers, isLoading, onInvite, onEdit, onDelete, onAdd }: CargoDriverListProps) {
  const t = useTranslate();
  if (isLoading) {
    return (
      <div className="flex justify-center py-10">
        <Spinner />
      </div>
    );
  }
  if (drivers.length === 0) {
    return (
      <EmptyState
        icon={<UserRound className="size-6" />}
        title={t('cargo.driver.emptyTitle', 'No drivers')}
        description={t('cargo.driver.emptyDesc', '')}
        action={{ label: t('cargo.driver.addBtn', 'Add driver'), onClick: onAdd }}
      />
    );
  }
  const actionsOf = (driver: CargoDriver): RowAction[] => [
    ...(onInvite ? [{ label: t('cargo.driverLogin.title', 'Driver login'), icon: <KeyRound size={14} />, onClick: () => onInvite(driver) }] : []),
    { label: t('action.edit', 'Edit'), icon: <Pencil size={14} />, onClick: () => onEdit(driver) },
    { label: t('action.delete', 'Delete'), icon: <Trash2 size={14} />, onClick: () => onDelete(driver) },
  ];
  if (viewMode === 'grid') {
    return (
      <div className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">
        {drivers.map((driver) => (
          <Card key={driver.id} className="flex min-w-0 flex-col gap-2" data-testid="cargo-driver-card">
            <div className="flex items-start justify-between gap-2">
              <div className="min-w-0">
                <p className="truncate font-semibold text-fg">{driver.name}</p>
                <p className="truncate text-[12px] text-fg-secondary">{driver.phone ?? '—'}</p>
              </div>
              <DriverStatusBadge status={driver.status} />
            </div>
            <dl className="grid grid-cols-2 gap-x-3 gap-y-1 text-[12px]">
              <dt className="text-fg-secondary">{t('cargo.driver.vehicle', 'Vehicle')}</dt>
              <dd className="truncate text-right text-fg">{vehicleLabel(driver.vehicleName, driver.vehiclePlate)}</dd>
              <dt className="text-fg-secondary">{t('cargo.driver.rating', 'Rating')}</dt>
              <dd className="text-right text-fg">{formatNumber(driver.rating, 1)}</dd>
              <dt className="text-fg-secondary">{t('cargo.driver.deliveries', 'Deliveries')}</dt>
              <dd className="text-right text-fg">{driver.totalDeliveries}</dd>
              <dt className="text-fg-secondary">{t('cargo.driver.license', 'License')}</dt>
              <dd className="truncate text-right text-fg">{driver.licenseNumber ?? '—'}</dd>
            </dl>
            <div className="flex justify-end">
              <RowActions actions={actionsOf(driver)} />
            </div>
          </Card>
        ))}
      </div>
    );
  }
  const columns: TableColumn<CargoDriver>[] = [
    {
      key: 'name',
      header: t('cargo.driver.col.name', 'Driver'),
      render: (d) => (
        <div className="min-w-0 max-w-[16rem]">
          <p className="truncate">{d.name}</p>
          <p className="truncate text-[12px] text-fg-secondary">{d.phone ?? '—'}</p>
        </div>
      ),
    },
    { key: 'status', header: t('cargo.driver.col.status', 'Status'), render: (d) => <DriverStatusBadge status={d.status} /> },
    { key: 'vehicle', header: t('cargo.driver.col.vehicle', 'Vehicle'), render: (d) => vehicleLabel(d.vehicleName, d.vehiclePlate) },
    { key: 'rating', header: t('cargo.driver.col.rating', 'Rating'), align: 'right', render: (d) => formatNumber(d.rating, 1) },
    { key: 'deliveries', header: t('cargo.driver.col.deliveries', 'Deliveries'), align: 'right', render: (d) => d.totalDeliveries },
    { key: 'actions', header: '', align: 'right', render: (d) => <RowActions actions={actionsOf(d)} /> },
  ];
  return <DataTable columns={columns} rows={[...drivers]} rowKey={(d) => d.id} />;
}
