export default {
  'export.btn': 'Экспорт',
  'export.error': 'Экспорт қатесі: {error}',
};
