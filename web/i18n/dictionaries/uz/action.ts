export default {
  'action.save': 'Saqlash',
  'action.cancel': 'Bekor qilish',
  'action.delete': 'O\'chirish',
  'action.edit': 'Tahrirlash',
  'action.add': 'Qo\'shish',
  'action.search': 'Qidirish',
  'action.export': 'Eksport',
  'action.import': 'Import',
  'action.back': 'Orqaga',
  'action.close': 'Yopish',
  'action.confirm': 'Tasdiqlash',
  'action.refresh': 'Yangilash',
};
