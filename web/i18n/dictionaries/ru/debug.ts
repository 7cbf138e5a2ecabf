export default {
  'debug.seed.title': 'Демо-данные',
  'debug.seed.desc': 'Заполнить базу примерами товаров и операций',
  'debug.seed.button': 'Заполнить',
  'debug.seed.success': 'Демо-данные добавлены',
  'debug.clear.button': 'Очистить базу',
  'debug.clear.success': 'База очищена',
};
