export default {
  'confirm.title': 'Onay',
  'confirm.message': 'Emin misiniz?',
  'confirm.btn.confirm': 'Onayla',
  'confirm.btn.cancel': 'İptal',
};
