export default {
  'locale.ru': 'Ruso',
  'locale.en': 'Inglés',
  'locale.kk': 'Kazajo',
  'locale.uz': 'Uzbeko',
  'locale.es': 'Español',
  'locale.pt_BR': 'Portugués (Brasil)',
};
