export default {
  'orders.title': 'Customer Orders',
  'orders.description': 'New orders from customers and the online shop — review and move to Cargo for processing',
  'orders.moveToCargo': 'Move to Cargo',
};
