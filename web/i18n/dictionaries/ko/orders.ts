export default {
  'orders.title': '주문',
  'orders.description': '내 페이지에서 들어온 고객 주문',
  'orders.moveToCargo': '배송으로 넘기기',
};
