export default {
  'cargo.order.status.pending': 'Pending',
  'cargo.order.status.assigned': 'Assigned',
  'cargo.order.status.picked_up': 'Picked up',
  'cargo.order.status.in_transit': 'In transit',
  'cargo.order.status.delivered': 'Delivered',
  'cargo.order.status.failed': 'Failed',
  'cargo.order.status.cancelled': 'Cancelled',
  'cargo.order.status.inProgress': 'In transit',
};
