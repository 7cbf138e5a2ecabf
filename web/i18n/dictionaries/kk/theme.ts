export default {
  'theme.clean.label': 'Ашық',
  'theme.clean.description': 'Минималистік ашық интерфейс',
  'theme.dark.label': 'Қараңғы',
  'theme.dark.description': 'Жайлы жұмысқа арналған қараңғы режим',
  'theme.soft.label': 'Жұмсақ',
  'theme.soft.description': 'Жылы пастель реңктер және жұмсақ бұрыштар',
  'theme.bold.label': 'Контрастты',
  'theme.bold.description': 'Айқын шекаралар, жуан қаріптер, жоғары контраст',
  'theme.glass.label': 'Солтүстік шыны',
  'theme.glass.description': 'Салқын шыны, призмалық шекаралар және жеңіл панельдер',
  'theme.liquidGlass.label': 'Сұйық шыны',
  'theme.liquidGlass.description': 'Жұмсақ жылтырлары бар ашық ағынды шыны тақырып',
};
