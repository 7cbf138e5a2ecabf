export default {
  'cargo.order.status.pending': 'Ожидает',
  'cargo.order.status.assigned': 'Назначен',
  'cargo.order.status.picked_up': 'Забран',
  'cargo.order.status.in_transit': 'В пути',
  'cargo.order.status.delivered': 'Доставлен',
  'cargo.order.status.failed': 'Не доставлен',
  'cargo.order.status.cancelled': 'Отменён',
  'cargo.order.status.inProgress': 'В пути',
};
