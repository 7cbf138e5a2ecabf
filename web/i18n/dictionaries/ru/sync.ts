export default {
  'sync.offline': 'Офлайн',
  'sync.online': 'Синхронизировано',
  'sync.syncing': 'Синхронизация…',
  'sync.error': 'Ошибка синхронизации',
};
