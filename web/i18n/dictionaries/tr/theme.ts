export default {
  'theme.clean.label': 'Açık',
  'theme.clean.description': 'Sade, açık bir arayüz',
  'theme.dark.label': 'Koyu',
  'theme.dark.description': 'Rahat çalışma için koyu mod',
  'theme.soft.label': 'Yumuşak',
  'theme.soft.description': 'Sıcak pastel tonlar ve yumuşak köşeler',
  'theme.bold.label': 'Kontrast',
  'theme.bold.description': 'Belirgin kenarlar, kalın yazı, yüksek kontrast',
  'theme.glass.label': 'Kuzey Camı',
  'theme.glass.description': 'Soğuk cam, prizmatik kenarlar ve ferah paneller',
  'theme.liquidGlass.label': 'Sıvı Cam',
  'theme.liquidGlass.description': 'Yumuşak parlamalı, açık ve akışkan bir cam teması',
};
