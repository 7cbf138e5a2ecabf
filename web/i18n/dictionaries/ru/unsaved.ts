export default {
  'unsaved.title': 'Несохранённые изменения',
  'unsaved.desc': 'У вас есть несохранённые изменения. Уйти без сохранения?',
  'unsaved.stay': 'Остаться',
  'unsaved.leave': 'Уйти без сохранения',
};
