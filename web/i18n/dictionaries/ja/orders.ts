export default {
  'orders.title': '注文',
  'orders.description': 'ページからの顧客注文',
  'orders.moveToCargo': '配送に回す',
};
