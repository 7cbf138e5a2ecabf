export default {
  'orders.title': 'Orders',
  'orders.description': 'Customer orders from your page',
  'orders.moveToCargo': 'Send to delivery',
};
