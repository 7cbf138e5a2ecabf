// Upcoming reservations with their status and the steps that move them on.
import { Pencil, X } from 'lucide-react';
import { Button, EmptyState } from '@/app/ui';
import { formatDateTime, formatTime, useTranslate } from '@/i18n';
import { RESERVATION_STATUS_COLORS, reservationStatusOf } from '../rules/statusStyles';
import type { BilliardReservation } from '../types';

export interface ReservationsTabProps {
  reservations: readonly BilliardReservation[];
  onEdit: (reservation: BilliardReservation) => void;
  onConfirm: (id: string) => void;
  onArrived: (id: string) => void;
  onCancel: (id: string) => void;
  onAdd: () => void;
}

export function ReservationsTab({ reservations, onEdit, onConfirm, onArrived, onCancel, onAdd }: ReservationsTabProps) {
  const t = useTranslate();
  if (reservations.length === 0) {
    return (
      <EmptyState
        icon={<span className="text-[32px]">📅</span>}
        title={t('billiard.reservations.emptyTitle', 'No upcoming reservations')}
        action={{ label: t('billiard.reservations.addBtn', 'Add reservation'), onClick: onAdd }}
      />
    );
  }
  return (
    <ul className="flex flex-col gap-2" data-testid="billiard-reservations">
      {reservations.map((reservation) => {
        const status = reservationStatusOf(reservation.status);
        return (
          <li key={reservation.id} className="flex flex-col gap-2 rounded-lg border border-line bg-surface p-3 sm:flex-row sm:items-center sm:justify-between">
            <div className="min-w-0 flex-1">
              <div className="flex flex-wrap items-center gap-2">
                <span className="truncate font-medium text-fg" data-clamped>{reservation.clientName}</span>
                {reservation.clientPhone && <span className="text-[13px] text-fg-secondary">{reservation.clientPhone}</span>}
                <span
                  className="rounded-full px-2 py-0.5 text-[12px] font-medium text-white"
                  style={{ background: RESERVATION_STATUS_COLORS[status] }}
                >
                  {t(`billiard.reservationStatus.${status}`, status)}
                </span>
              </div>
              <div className="text-[13px] text-fg-secondary">
                {reservation.tableName ?? reservation.tableId} · {formatDateTime(reservation.reservedFrom)} – {formatTime(reservation.reservedUntil)}
              </div>
              {reservation.note && <div className="truncate text-[13px] text-fg-secondary" data-clamped>{reservation.note}</div>}
            </div>
            <div className="flex shrink-0 flex-wrap items-center gap-2">
              {status === 'pending' && (
                <Button size="md" variant="outline" onClick={() => onConfirm(reservation.id)}>
                  {t('billiard.reservations.confirmBtn', 'Confirm')}
                </Button>
              )}
              {status === 'confirmed' && (
                <Button size="md" variant="outline" onClick={() => onArrived(reservation.id)}>
                  {t('billiard.reservations.arrivedBtn', 'Arrived')}
                </Button>
              )}
              <Button size="md" variant="ghost" aria-label="✏" onClick={() => onEdit(reservation)}>
                <Pencil className="h-4 w-4" />
              </Button>
              <Button size="md" variant="ghost" aria-label="✕" onClick={() => onCancel(reservation.id)} data-testid="billiard-reservation-cancel">
                <X className="h-4 w-4" />
              </Button>
            </div>
          </li>
        );
      })}
    </ul>
  );
}
