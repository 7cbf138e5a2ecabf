export default {
  'export.btn': 'Экспорт',
  'export.saved': 'Файл «{name}» сохранён в папку «Загрузки»',
  'export.error': 'Ошибка экспорта: {error}',
};
