export default {
  'theme.clean.label': 'Yorug\'',
  'theme.clean.description': 'Minimalist yorug\' interfeys',
  'theme.dark.label': 'Qorong\'i',
  'theme.dark.description': 'Qulay ish uchun qorong\'i rejim',
  'theme.soft.label': 'Yumshoq',
  'theme.soft.description': 'Iliq pastel ranglar va yumshoq burchaklar',
  'theme.bold.label': 'Kontrastli',
  'theme.bold.description': 'Aniq chegaralar, qalin shriftlar, yuqori kontrast',
  'theme.glass.label': 'Shimoliy shisha',
  'theme.glass.description': 'Sovuq shisha, prizmatik chegaralar va yengil panellar',
  'theme.liquidGlass.label': 'Suyuq shisha',
  'theme.liquidGlass.description': 'Yumshoq yaltiroqli yorug\' oquvchan shisha mavzu',
};
