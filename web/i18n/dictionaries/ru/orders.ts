export default {
  'orders.title': 'Заказы клиентов',
  'orders.description': 'Заказы покупателей с вашей страницы',
  'orders.moveToCargo': 'Переместить в Карго',
};
