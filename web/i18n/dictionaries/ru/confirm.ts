export default {
  'confirm.title': 'Подтверждение',
  'confirm.message': 'Вы уверены?',
  'confirm.btn.confirm': 'Подтвердить',
  'confirm.btn.cancel': 'Отмена',
};
