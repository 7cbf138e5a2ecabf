export default {
  'action.save': 'Сақтау',
  'action.cancel': 'Болдырмау',
  'action.delete': 'Жою',
  'action.edit': 'Өзгерту',
  'action.add': 'Қосу',
  'action.search': 'Іздеу',
  'action.export': 'Экспорт',
  'action.import': 'Импорт',
  'action.back': 'Артқа',
  'action.close': 'Жабу',
  'action.confirm': 'Растау',
  'action.refresh': 'Жаңарту',
};
