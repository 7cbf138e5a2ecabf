import { pickImageFile } from '@/catalogue';
import { useConfirm } from '@/app/ui';
import { fillPlaceholders, useTranslate } from '@/i18n';
import { CargoOrderDetailDialog } from '../components/CargoOrderDetailDialog';
import { CargoOrderFormDialog } from '../components/CargoOrderFormDialog';
import type { CargoFleetState } from '../hooks/useCargoFleet';
import type { CargoOrdersState } from '../hooks/useCargoOrders';
import type { CargoOrder } from '../types';

// Asks before an order is deleted; the cards say the deletion cannot be undone.
export function useOrderDeletion(orders: CargoOrdersState) {
  const t = useTranslate();
  const confirm = useConfirm();
  return async (order: CargoOrder, irreversible = false) => {
    const message = irreversible
      ? t('cargo.order.deleteMessageIrreversible', 'Order {number} will be deleted. This action cannot be undone.')
      : t('cargo.order.deleteMessage', 'Order {number} will be deleted.');
    const yes = await confirm({
      title: t('cargo.order.deleteTitle', 'Delete order?'),
      message: fillPlaceholders(message, { number: order.orderNumber }),
      confirmLabel: t('action.delete', 'Delete'),
    });
    if (yes) orders.remove.mutate(order);
  };
}

// The order form and the selected order's detail, shared by the cargo and incoming-orders screens.
export function CargoOrderDialogs({ orders, fleet, incoming = false }: { orders: CargoOrdersState; fleet: CargoFleetState; incoming?: boolean }) {
  const remove = useOrderDeletion(orders);
  const selected = orders.selected;
  return (
    <>
      <CargoOrderFormDialog
        open={orders.formOpen}
        order={orders.editing}
        businessId={orders.businessId}
        suggestedNumber={orders.suggestedNumber}
        drivers={fleet.drivers}
        vehicles={fleet.vehicles}
        saving={orders.create.isPending || orders.update.isPending}
        onCreate={(input) => orders.create.mutate(input)}
        onUpdate={(id, changes) => orders.update.mutate({ id, changes })}
        onClose={orders.closeForm}
      />
      {selected && !orders.formOpen && (
        <CargoOrderDetailDialog
          order={selected}
          detail={orders.detail}
          detailLoading={orders.detailLoading}
          drivers={fleet.drivers}
          vehicles={fleet.vehicles}
          incoming={incoming}
          statusBusy={orders.changeStatus.isPending}
          assignBusy={orders.assign.isPending}
          proofBusy={orders.saveProof.isPending}
          onStatus={(status, note) => orders.changeStatus.mutate({ order: selected, status, note })}
          onMoveToCargo={() => orders.changeStatus.mutate({ order: selected, status: 'assigned' }, { onSuccess: () => orders.select(null) })}
          onAssign={(driverId, vehicleId) => orders.assign.mutate({ id: selected.id, driverId, vehicleId })}
          onPickProof={pickImageFile}
          onSaveProof={(photo, note) => orders.saveProof.mutate({ id: selected.id, photo, note })}
          onEdit={() => orders.openEdit(selected)}
          onDelete={() => void remove(selected)}
          onClose={() => orders.select(null)}
        />
      )}
    </>
  );
}
