import { LayoutGrid, List, MapPin, Plus } from 'lucide-react';
import { lazy, Suspense, useState } from 'react';
import { useAuthStore } from '@/account/session/useAuthStore';
import { PageLayout, usePermission, usePresearch, useShortcuts, type PageAction } from '@/app/screenKit';
import { Button, EmptyState, Spinner, Tabs, useConfirm } from '@/app/ui';
import { fillPlaceholders, useTranslate } from '@/i18n';
import { CargoDriverFormDialog } from '../components/CargoDriverFormDialog';
import { CargoDriverList } from '../components/CargoDriverList';
import { CargoOrderFilterBar } from '../components/CargoOrderFilterBar';
import { CargoOrderList } from '../components/CargoOrderList';
import { CargoStatsPanel } from '../components/CargoStatsPanel';
import { CargoVehicleFormDialog } from '../components/CargoVehicleFormDialog';
import { CargoVehicleList } from '../components/CargoVehicleList';
import { DriverInviteDialog } from '../components/DriverInviteDialog';
import { useCargoPage, type CargoTab } from '../hooks/useCargoPage';
import { useDriverInvite } from '../hooks/useDriverInvite';
import type { CargoDriver } from '../types';
import { CargoOrderDialogs, useOrderDeletion } from './CargoOrderDialogs';

const LiveCargoMap = lazy(() => import('../map/LiveCargoMap'));
const LiveDriversDialog = lazy(() => import('../map/LiveDriversDialog'));

function InviteDialog({ driver, onClose }: { driver: CargoDriver; onClose: () => void }) {
  const invite = useDriverInvite(driver.id);
  return <DriverInviteDialog driverName={driver.name} {...invite} onRegenerate={invite.regenerate} onClose={onClose} />;
}

const mapFallback = (
  <div className="flex justify-center py-10">
    <Spinner />
  </div>
);

export default function CargoPage() {
  const t = useTranslate();
  const presearch = usePresearch();
  const page = useCargoPage({ initialFilters: presearch ? { search: presearch } : {} });
  const { orders, fleet } = page;
  const confirm = useConfirm();
  const deleteOrder = useOrderDeletion(orders);
  const managesCargo = usePermission('cargo.manage');
  const signedIn = useAuthStore((s) => s.accessToken !== null);
  const canManage = managesCargo && signedIn;
  const [inviting, setInviting] = useState<CargoDriver | null>(null);
  const [liveOpen, setLiveOpen] = useState(false);

  const addByTab: Partial<Record<CargoTab, PageAction>> = {
    orders: { label: t('cargo.order.new', 'New order'), icon: <Plus size={14} />, onClick: orders.openCreate },
    drivers: { label: t('cargo.driver.add', 'Add driver'), icon: <Plus size={14} />, onClick: fleet.driverForm.openCreate },
    vehicles: { label: t('cargo.vehicle.add', 'Add vehicle'), icon: <Plus size={14} />, onClick: fleet.vehicleForm.openCreate },
  };
  const action = addByTab[page.tab];
  useShortcuts([{ key: 'n', label: 'N', description: t('cargo.order.new', 'New order'), handler: orders.openCreate }]);

  const ordersBadge = orders.orders.filter((o) => o.status === 'pending' || o.status === 'in_transit').length;
  const driversBadge = fleet.drivers.filter((d) => d.status === 'on_delivery').length;
  const withCount = (label: string, count: number) => (count > 0 ? `${label} ${count}` : label);
  const tabs = [
    { key: 'orders', label: withCount(t('cargo.tabs.orders', 'Orders'), ordersBadge) },
    { key: 'drivers', label: withCount(t('cargo.tabs.drivers', 'Drivers'), driversBadge) },
    { key: 'vehicles', label: t('cargo.tabs.vehicles', 'Vehicles') },
    { key: 'stats', label: t('cargo.tabs.stats', 'Statistics') },
    { key: 'map', label: t('cargo.tabs.map', 'Map') },
  ];

  const deleteNamed = async (title: string, message: string, run: () => void) => {
    if (await confirm({ title, message, confirmLabel: t('action.delete', 'Delete') })) run();
  };
  const loadError = <EmptyState title={t('common.loadError', 'Could not load the data')} action={{ label: t('action.refresh', 'Refresh'), onClick: orders.retry }} />;

  return (
    <PageLayout title={t('cargo.title', 'Cargo / Logistics')} description={t('cargo.description', '')} actions={action ? [action] : []}>
      <div className="flex flex-col gap-4">
        <div className="flex flex-wrap items-center justify-between gap-2">
          <Tabs tabs={tabs} activeKey={page.tab} onChange={(key) => page.setTab(key as CargoTab)} className="max-w-full" />
          {page.tab !== 'stats' && (
            <div className="flex gap-1" role="group">
              <Button size="sm" variant={page.viewMode === 'grid' ? 'secondary' : 'ghost'} aria-pressed={page.viewMode === 'grid'} title={t('finance.view.grid', 'Grid')} aria-label={t('finance.view.grid', 'Grid')} onClick={() => page.setViewMode('grid')}>
                <LayoutGrid size={14} />
              </Button>
              <Button size="sm" variant={page.viewMode === 'list' ? 'secondary' : 'ghost'} aria-pressed={page.viewMode === 'list'} title={t('finance.view.list', 'List')} aria-label={t('finance.view.list', 'List')} onClick={() => page.setViewMode('list')}>
                <List size={14} />
              </Button>
            </div>
          )}
        </div>

        {page.tab === 'orders' && (
          <>
            <CargoOrderFilterBar filters={orders.filters} drivers={fleet.drivers} onChange={orders.setFilters} />
            {orders.isError ? (
              loadError
            ) : (
              <CargoOrderList
                viewMode={page.viewMode}
                orders={orders.orders}
                isLoading={orders.isLoading}
                onOpen={orders.select}
                onDelete={(order) => void deleteOrder(order, page.viewMode === 'grid')}
                onCreate={orders.openCreate}
              />
            )}
          </>
        )}

        {page.tab === 'drivers' && (
          <>
            {canManage && (
              <Button size="sm" variant="ghost" className="w-fit" leftIcon={<MapPin size={14} />} onClick={() => setLiveOpen(true)}>
                {t('cargo.live.title', 'Live map')}
              </Button>
            )}
            {fleet.driversError ? (
              loadError
            ) : (
              <CargoDriverList
                viewMode={page.viewMode}
                drivers={fleet.drivers}
                isLoading={fleet.driversLoading}
                onInvite={canManage ? setInviting : undefined}
                onEdit={fleet.driverForm.openEdit}
                onAdd={fleet.driverForm.openCreate}
                onDelete={(driver) =>
                  void deleteNamed(t('cargo.driver.deleteTitle', 'Delete driver?'), fillPlaceholders(t('cargo.driver.deleteMessage', 'Driver {name} will be deleted.'), { name: driver.name }), () =>
                    fleet.deleteDriver.mutate(driver),
                  )
                }
              />
            )}
          </>
        )}

        {page.tab === 'vehicles' &&
          (fleet.vehiclesError ? (
            loadError
          ) : (
            <CargoVehicleList
              viewMode={page.viewMode}
              vehicles={fleet.vehicles}
              isLoading={fleet.vehiclesLoading}
              onEdit={fleet.vehicleForm.openEdit}
              onAdd={fleet.vehicleForm.openCreate}
              onDelete={(vehicle) =>
                void deleteNamed(
                  t('cargo.vehicle.deleteTitle', 'Delete vehicle?'),
                  fillPlaceholders(t('cargo.vehicle.deleteMessage', '{name} ({plate}) will be deleted.'), { name: vehicle.name, plate: vehicle.plate }),
                  () => fleet.deleteVehicle.mutate(vehicle),
                )
              }
            />
          ))}

        {page.tab === 'stats' && (page.statsError ? loadError : <CargoStatsPanel stats={page.stats} isLoading={page.statsLoading} />)}

        {page.tab === 'map' && (
          <Suspense fallback={mapFallback}>
            <LiveCargoMap />
          </Suspense>
        )}
      </div>

      <CargoOrderDialogs orders={orders} fleet={fleet} />
      <CargoDriverFormDialog
        open={fleet.driverForm.open}
        driver={fleet.driverForm.editing}
        businessId={page.businessId}
        vehicles={fleet.vehicles}
        saving={fleet.createDriver.isPending || fleet.updateDriver.isPending}
        onCreate={(input) => fleet.createDriver.mutate(input)}
        onUpdate={(id, changes) => fleet.updateDriver.mutate({ id, changes })}
        onClose={fleet.driverForm.close}
      />
      <CargoVehicleFormDialog
        open={fleet.vehicleForm.open}
        vehicle={fleet.vehicleForm.editing}
        businessId={page.businessId}
        saving={fleet.createVehicle.isPending || fleet.updateVehicle.isPending}
        onCreate={(input) => fleet.createVehicle.mutate(input)}
        onUpdate={(id, changes) => fleet.updateVehicle.mutate({ id, changes })}
        onClose={fleet.vehicleForm.close}
      />
      {inviting && <InviteDialog driver={inviting} onClose={() => setInviting(null)} />}
      {liveOpen && (
        <Suspense fallback={null}>
          <LiveDriversDialog drivers={fleet.drivers} onClose={() => setLiveOpen(false)} />
        </Suspense>
      )}
    </PageLayout>
  );
}
