export default {
  'locale.ru': 'Russe',
  'locale.en': 'Anglais',
  'locale.kk': 'Kazakh',
  'locale.uz': 'Ouzbek',
  'locale.es': 'Espagnol',
  'locale.pt_BR': 'Portugais (Brésil)',
  'locale.de': 'Allemand',
  'locale.fr': 'Français',
};
