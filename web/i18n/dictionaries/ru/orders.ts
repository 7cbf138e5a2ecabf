export default {
  'orders.title': 'Заказы',
  'orders.description': 'Заказы покупателей с вашей страницы',
  'orders.moveToCargo': 'Передать в доставку',
};
