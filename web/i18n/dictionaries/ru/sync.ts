export default {
  'sync.offline': 'Офлайн',
  'sync.online': 'Синхронизировано',
  'sync.syncing': 'Синхронизация…',
  'sync.error': 'Ошибка синхронизации',
  'sync.phase.migrating': 'Подготовка базы данных…',
  'sync.phase.reading': 'Чтение локальных данных…',
  'sync.phase.uploading': 'Отправка изменений…',
  'sync.phase.pulling': 'Получение данных с сервера…',
  'sync.phase.done': 'Синхронизация завершена',
  'sync.queueFailed': 'Изменение не сохранено: его не удалось поставить в очередь синхронизации.',
};
