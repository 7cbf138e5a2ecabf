export default {
  'orders.title': '订单',
  'orders.description': '来自您主页的客户订单',
  'orders.moveToCargo': '转交配送',
};
