export default {
  'action.save': 'Сохранить',
  'action.cancel': 'Отмена',
  'action.delete': 'Удалить',
  'action.edit': 'Изменить',
  'action.add': 'Добавить',
  'action.search': 'Поиск',
  'action.export': 'Экспорт',
  'action.import': 'Импорт',
  'action.back': 'Назад',
  'action.close': 'Закрыть',
  'action.confirm': 'Подтвердить',
  'action.refresh': 'Обновить',
};
