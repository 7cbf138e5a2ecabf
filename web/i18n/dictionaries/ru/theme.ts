export default {
  'theme.clean.label': 'Светлая',
  'theme.clean.description': 'Минималистичный светлый интерфейс',
  'theme.dark.label': 'Тёмная',
  'theme.dark.description': 'Тёмный режим для комфортной работы',
  'theme.soft.label': 'Мягкая',
  'theme.soft.description': 'Тёплые пастельные тона и мягкие скругления',
  'theme.bold.label': 'Контрастная',
  'theme.bold.description': 'Чёткие границы, жирные шрифты, высокий контраст',
  'theme.glass.label': 'Северное стекло',
  'theme.glass.description': 'Холодное стекло, призматичные границы и воздушные панели',
  'theme.liquidGlass.label': 'Жидкое стекло',
  'theme.liquidGlass.description': 'Светлая текучая стеклянная тема с мягкими бликами',
};
