export default {
  'confirm.title': '確認',
  'confirm.message': 'よろしいですか？',
  'confirm.btn.confirm': '確認',
  'confirm.btn.cancel': 'キャンセル',
};
