export default {
  'locale.ru': 'Russo',
  'locale.en': 'Inglês',
  'locale.kk': 'Cazaque',
  'locale.uz': 'Uzbeque',
  'locale.es': 'Espanhol',
  'locale.pt_BR': 'Português (Brasil)',
  'locale.de': 'Alemão',
  'locale.fr': 'Francês',
  'locale.ar': 'Árabe',
};
