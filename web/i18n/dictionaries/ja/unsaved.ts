export default {
  'unsaved.title': '未保存の変更',
  'unsaved.desc': '保存していない変更があります。保存せずに移動しますか？',
  'unsaved.stay': '留まる',
  'unsaved.leave': '保存せずに移動',
};
