export default {
  'confirm.title': '확인',
  'confirm.message': '계속할까요?',
  'confirm.btn.confirm': '확인',
  'confirm.btn.cancel': '취소',
};
