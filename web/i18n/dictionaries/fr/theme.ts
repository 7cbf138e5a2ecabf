export default {
  'theme.clean.label': 'Clair',
  'theme.clean.description': 'Une interface claire et épurée',
  'theme.dark.label': 'Sombre',
  'theme.dark.description': 'Mode sombre pour travailler confortablement',
  'theme.soft.label': 'Doux',
  'theme.soft.description': 'Tons pastel chauds et angles arrondis',
  'theme.bold.label': 'Contraste',
  'theme.bold.description': 'Bordures nettes, texte gras, contraste élevé',
  'theme.glass.label': 'Verre boréal',
  'theme.glass.description': 'Verre froid, bords prismatiques et panneaux aérés',
  'theme.liquidGlass.label': 'Verre liquide',
  'theme.liquidGlass.description': 'Un thème de verre clair et fluide aux reflets doux',
};
