export default {
  'confirm.title': 'Tasdiqlash',
  'confirm.message': 'Ishonchingiz komilmi?',
  'confirm.btn.confirm': 'Tasdiqlash',
  'confirm.btn.cancel': 'Bekor qilish',
};
