export default {
  'btype.retail': 'Розничный магазин',
  'btype.wholesale': 'Оптовый склад',
  'btype.pharmacy': 'Аптека',
  'btype.auto_parts': 'Автозапчасти',
  'btype.food': 'Продуктовый магазин',
  'btype.cafe': 'Кафе / Ресторан',
  'btype.production': 'Производство',
  'btype.cargo': 'Карго / Логистика',
};
