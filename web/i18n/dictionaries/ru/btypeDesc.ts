export default {
  'btypeDesc.retail': 'Продажи, касса, остатки, скидки',
  'btypeDesc.wholesale': 'Оптовые поставки, клиенты-магазины',
  'btypeDesc.pharmacy': 'Сроки годности, серии, рецепты',
  'btypeDesc.auto_parts': 'Продажи, касса, остатки, скидки',
  'btypeDesc.food': 'Продажи, касса, остатки, скидки',
  'btypeDesc.cafe': 'Продажи, касса, остатки, скидки',
  'btypeDesc.production': 'Оптовые поставки, клиенты-магазины',
  'btypeDesc.cargo': 'Заказы на перевозку, водители, маршруты',
};
