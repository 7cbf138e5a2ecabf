export default {
  'theme.clean.label': 'Claro',
  'theme.clean.description': 'Uma interface clara e minimalista',
  'theme.dark.label': 'Escuro',
  'theme.dark.description': 'Modo escuro para trabalhar com conforto',
  'theme.soft.label': 'Suave',
  'theme.soft.description': 'Tons pastel quentes e cantos suaves',
  'theme.bold.label': 'Contraste',
  'theme.bold.description': 'Bordas nítidas, letras fortes e alto contraste',
  'theme.glass.label': 'Vidro Aurora',
  'theme.glass.description': 'Vidro frio, bordas prismáticas e painéis leves',
  'theme.liquidGlass.label': 'Vidro líquido',
  'theme.liquidGlass.description': 'Um tema de vidro claro e fluido com brilhos suaves',
};
