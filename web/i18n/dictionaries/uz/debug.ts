export default {
  'debug.seed.title': 'Demo ma\'lumotlar',
  'debug.seed.desc': 'Bazani mahsulot va operatsiya namunalari bilan to\'ldirish',
  'debug.seed.button': 'To\'ldirish',
  'debug.seed.success': 'Demo ma\'lumotlar qo\'shildi',
  'debug.clear.button': 'Bazani tozalash',
  'debug.clear.success': 'Baza tozalandi',
};
