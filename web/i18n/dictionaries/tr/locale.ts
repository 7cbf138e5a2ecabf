export default {
  'locale.ru': 'Rusça',
  'locale.en': 'İngilizce',
  'locale.kk': 'Kazakça',
  'locale.uz': 'Özbekçe',
  'locale.es': 'İspanyolca',
};
