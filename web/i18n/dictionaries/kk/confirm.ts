export default {
  'confirm.title': 'Растау',
  'confirm.message': 'Сенімдісіз бе?',
  'confirm.btn.confirm': 'Растау',
  'confirm.btn.cancel': 'Болдырмау',
};
