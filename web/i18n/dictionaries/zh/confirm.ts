export default {
  'confirm.title': '确认',
  'confirm.message': '确定吗？',
  'confirm.btn.confirm': '确认',
  'confirm.btn.cancel': '取消',
};
