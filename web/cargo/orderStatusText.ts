import { translate } from '@/i18n';

const ORDER_STATUS_TEXTS: Readonly<Record<string, [key: string, fallback: string]>> = {
  pending: ['cargo.order.status.pending', 'Ожидает'],
  assigned: ['cargo.order.status.assigned', 'Назначен'],
  picked_up: ['cargo.order.status.picked_up', 'Забран'],
  in_transit: ['cargo.order.status.in_transit', 'В пути'],
  delivered: ['cargo.order.status.delivered', 'Доставлен'],
  failed: ['cargo.order.status.failed', 'Не доставлен'],
  cancelled: ['cargo.order.status.cancelled', 'Отменён'],
};

// A status this version does not know shows as stored.
export function orderStatusText(status: string): string {
  const text = ORDER_STATUS_TEXTS[status];
  return text ? translate(...text) : status;
}
