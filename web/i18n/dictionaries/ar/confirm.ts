export default {
  'confirm.title': 'تأكيد',
  'confirm.message': 'هل أنت متأكد؟',
  'confirm.btn.confirm': 'تأكيد',
  'confirm.btn.cancel': 'إلغاء',
};
