import { Pencil, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { Button, ResponsiveDialog, Spinner, type ButtonVariant } from '@/app/ui';
import { formatDateTime, formatMoney, formatQuantity, useTranslate } from '@/i18n';
import { orderStatusText } from '../orderStatusText';
import { CARGO_STATUS_TRANSITIONS, needsReason } from '../rules/statusMachine';
import type { CargoDriver, CargoOrder, CargoOrderDetail, CargoOrderStatus, CargoVehicle } from '../types';
import { CargoAssignPanel } from './CargoAssignPanel';
import { CargoProofSection } from './CargoProofSection';
import { CargoStatusReasonDialog } from './CargoStatusReasonDialog';
import { OrderStatusBadge, vehicleLabel } from './cargoLook';

export interface CargoOrderDetailDialogProps {
  order: CargoOrder;
  detail: CargoOrderDetail | undefined;
  detailLoading: boolean;
  drivers: readonly CargoDriver[];
  vehicles: readonly CargoVehicle[];
  // The incoming-orders screen: "Move to Cargo" first, and no "Assigned" button.
  incoming?: boolean;
  statusBusy: boolean;
  assignBusy: boolean;
  proofBusy: boolean;
  onStatus: (status: CargoOrderStatus, note: string | null) => void;
  onMoveToCargo?: () => void;
  onAssign: (driverId: string | null, vehicleId: string | null) => void;
  onPickProof: () => Promise<string | null>;
  onSaveProof: (photo: string | null, note: string | null) => void;
  onEdit: () => void;
  onDelete: () => void;
  onClose: () => void;
}

const STATUS_VARIANT = (status: CargoOrderStatus): ButtonVariant => (status === 'delivered' ? 'primary' : needsReason(status) ? 'ghost' : 'secondary');

function Row({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="flex min-w-0 justify-between gap-3 text-[13px]">
      <span className="shrink-0 text-fg-secondary">{label}</span>
      <span className="min-w-0 text-right break-words text-fg">{children}</span>
    </div>
  );
}

export function CargoOrderDetailDialog(props: CargoOrderDetailDialogProps) {
  const { order, detail, drivers, vehicles, incoming = false, statusBusy } = props;
  const t = useTranslate();
  const [reasonFor, setReasonFor] = useState<'failed' | 'cancelled' | null>(null);
  const movesInto = incoming && order.status === 'pending';
  const targets = CARGO_STATUS_TRANSITIONS[order.status].filter((status) => !(movesInto && status === 'assigned'));
  const assignable = order.status === 'pending' || order.status === 'assigned';
  const history = detail?.statusHistory ?? [];

  const choose = (status: CargoOrderStatus) => {
    if (status === 'failed' || status === 'cancelled') setReasonFor(status);
    else props.onStatus(status, null);
  };

  return (
    <ResponsiveDialog
      open
      onClose={props.onClose}
      size="md"
      title={`${t('cargo.order.orderTitle', 'Order')} ${order.orderNumber}`}
      footer={
        <div className="flex flex-wrap items-center justify-between gap-2">
          <div className="flex gap-1">
            <Button size="sm" variant="ghost" leftIcon={<Pencil size={14} />} onClick={props.onEdit}>
              {t('action.edit', 'Edit')}
            </Button>
            <Button size="sm" variant="ghost" leftIcon={<Trash2 size={14} />} onClick={props.onDelete}>
              {t('action.delete', 'Delete')}
            </Button>
          </div>
          <div className="flex flex-wrap justify-end gap-2" data-testid="cargo-status-buttons">
            {movesInto && (
              <Button size="sm" disabled={statusBusy} onClick={props.onMoveToCargo}>
                {t('orders.moveToCargo', 'Move to Cargo')}
              </Button>
            )}
            {targets.map((status) => (
              <Button key={status} size="sm" variant={STATUS_VARIANT(status)} disabled={statusBusy} onClick={() => choose(status)}>
                {orderStatusText(status)}
              </Button>
            ))}
          </div>
        </div>
      }
    >
      <div className="flex flex-col gap-4">
        <div className="flex flex-wrap items-center gap-2 text-[13px] text-fg-secondary">
          <OrderStatusBadge status={order.status} />
          <span>
            {t('cargo.order.created', 'Created')} {formatDateTime(order.createdAt)}
          </span>
        </div>
        <section className="flex flex-col gap-1">
          <p className="font-semibold break-words text-fg">{order.recipientName}</p>
          {order.recipientPhone && <p className="text-[13px] text-fg-secondary">{order.recipientPhone}</p>}
          <p className="text-[13px] break-words text-fg">{order.recipientAddress}</p>
          {order.pickupAddress && (
            <p className="text-[13px] break-words text-fg-secondary">
              {t('cargo.order.pickup', 'Pickup')}: {order.pickupAddress}
            </p>
          )}
        </section>
        {assignable ? (
          <CargoAssignPanel order={order} drivers={drivers} vehicles={vehicles} saving={props.assignBusy} onAssign={props.onAssign} />
        ) : (
          <section className="flex flex-col gap-1">
            <Row label={t('cargo.driver.label', 'Driver')}>{order.driverName ?? '—'}</Row>
            <Row label={t('cargo.driver.vehicle', 'Vehicle')}>{vehicleLabel(order.vehicleName, order.vehiclePlate)}</Row>
          </section>
        )}
        <section className="flex flex-col gap-1">
          <Row label={t('cargo.order.shippingCost', 'Delivery cost')}>{formatMoney(order.shippingCost)}</Row>
          <Row label={t('cargo.order.codShort', 'COD')}>{formatMoney(order.codAmount)}</Row>
          <Row label={t('cargo.order.weight', 'Weight')}>{order.weightKg === null ? '—' : `${formatQuantity(order.weightKg)} ${t('cargo.order.kg', 'kg')}`}</Row>
        </section>
        {props.detailLoading ? (
          <div className="flex justify-center py-4">
            <Spinner />
          </div>
        ) : (
          <>
            <CargoProofSection photo={detail?.proofPhoto ?? null} note={order.deliveryNote} saving={props.proofBusy} onPick={props.onPickProof} onSave={props.onSaveProof} />
            {detail && detail.items.length > 0 && (
              <section>
                <h3 className="mb-1 text-[13px] font-semibold text-fg">
                  {t('cargo.order.items', 'Items')} ({detail.items.length})
                </h3>
                <ul className="flex flex-col gap-1 text-[13px]">
                  {detail.items.map((item) => (
                    <li key={item.id} className="flex justify-between gap-2">
                      <span className="min-w-0 break-words">{item.name}</span>
                      <span className="shrink-0 text-fg-secondary">
                        {item.weightKg !== null && `${formatQuantity(item.weightKg)} ${t('cargo.order.kg', 'kg')} `}×{formatQuantity(item.qty)}
                      </span>
                    </li>
                  ))}
                </ul>
              </section>
            )}
            {history.length > 0 && (
              <section>
                <h3 className="mb-1 text-[13px] font-semibold text-fg">{t('cargo.order.statusHistory', 'Status history')}</h3>
                <ol className="flex flex-col gap-1.5 border-l border-line pl-3 text-[13px]" data-testid="cargo-status-history">
                  {history.map((change, index) => (
                    <li key={change.id} className={index === history.length - 1 ? 'font-medium text-fg' : 'text-fg-secondary'} aria-current={index === history.length - 1 || undefined}>
                      <span>{orderStatusText(change.status)}</span>
                      {change.notes && <span className="break-words"> — {change.notes}</span>}
                      <span className="block text-[12px] text-fg-tertiary">{formatDateTime(change.createdAt)}</span>
                    </li>
                  ))}
                </ol>
              </section>
            )}
          </>
        )}
        {order.notes && <p className="rounded-lg bg-subtle p-2 text-[13px] break-words text-fg-secondary">{order.notes}</p>}
      </div>
      {reasonFor && (
        <CargoStatusReasonDialog
          status={reasonFor}
          busy={statusBusy}
          onClose={() => setReasonFor(null)}
          onConfirm={(reason) => {
            props.onStatus(reasonFor, reason);
            setReasonFor(null);
          }}
        />
      )}
    </ResponsiveDialog>
  );
}
