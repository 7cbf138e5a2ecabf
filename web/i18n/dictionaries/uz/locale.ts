export default {
  'locale.ru': 'Ruscha',
  'locale.en': 'Inglizcha',
  'locale.kk': 'Qozoqcha',
  'locale.uz': 'O\'zbekcha',
};
