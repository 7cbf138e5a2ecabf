export default {
  'locale.ru': 'الروسية',
  'locale.en': 'الإنجليزية',
  'locale.kk': 'الكازاخية',
  'locale.uz': 'الأوزبكية',
  'locale.es': 'الإسبانية',
  'locale.pt_BR': 'البرتغالية (البرازيل)',
  'locale.de': 'الألمانية',
  'locale.fr': 'الفرنسية',
  'locale.ar': 'العربية',
  'locale.zh': 'الصينية',
  'locale.ja': 'اليابانية',
  'locale.ko': 'الكورية',
};
