export default {
  'locale.ru': 'Russisch',
  'locale.en': 'Englisch',
  'locale.kk': 'Kasachisch',
  'locale.uz': 'Usbekisch',
  'locale.es': 'Spanisch',
  'locale.de': 'Deutsch',
  'locale.fr': 'Französisch',
};
