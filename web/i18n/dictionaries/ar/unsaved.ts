export default {
  'unsaved.title': 'تغييرات غير محفوظة',
  'unsaved.desc': 'لديك تغييرات غير محفوظة. هل تريد المغادرة دون حفظ؟',
  'unsaved.stay': 'البقاء',
  'unsaved.leave': 'المغادرة دون حفظ',
};
