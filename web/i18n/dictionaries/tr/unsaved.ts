export default {
  'unsaved.title': 'Kaydedilmemiş değişiklikler',
  'unsaved.desc': 'Kaydedilmemiş değişiklikleriniz var. Kaydetmeden çıkılsın mı?',
  'unsaved.stay': 'Kal',
  'unsaved.leave': 'Kaydetmeden çık',
};
