export default {
  'theme.clean.label': 'Claro',
  'theme.clean.description': 'Una interfaz clara y minimalista',
  'theme.dark.label': 'Oscuro',
  'theme.dark.description': 'Modo oscuro para trabajar con comodidad',
  'theme.soft.label': 'Suave',
  'theme.soft.description': 'Tonos pastel cálidos y esquinas suaves',
  'theme.bold.label': 'Contraste',
  'theme.bold.description': 'Bordes nítidos, letra gruesa y alto contraste',
  'theme.glass.label': 'Cristal Aurora',
  'theme.glass.description': 'Cristal frío, bordes prismáticos y paneles ligeros',
  'theme.liquidGlass.label': 'Cristal líquido',
  'theme.liquidGlass.description': 'Tema de cristal claro y fluido con brillos suaves',
};
