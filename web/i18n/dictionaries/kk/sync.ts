export default {
  'sync.offline': 'Офлайн',
  'sync.online': 'Синхрондалды',
  'sync.syncing': 'Синхрондау…',
  'sync.error': 'Синхрондау қатесі',
  'sync.phase.migrating': 'Дерекқор дайындалуда…',
  'sync.phase.reading': 'Жергілікті деректер оқылуда…',
  'sync.phase.uploading': 'Өзгерістер жіберілуде…',
  'sync.phase.pulling': 'Серверден деректер алынуда…',
  'sync.phase.done': 'Синхрондау аяқталды',
};
