export default {
  'orders.title': 'Buyurtmalar',
  'orders.description': 'Sahifangizdan kelgan xaridor buyurtmalari',
  'orders.moveToCargo': 'Yetkazib berishga o\'tkazish',
};
