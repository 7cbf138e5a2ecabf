export default {
  'unsaved.title': '未保存的更改',
  'unsaved.desc': '有未保存的更改。确定不保存就离开吗？',
  'unsaved.stay': '留下',
  'unsaved.leave': '不保存并离开',
};
