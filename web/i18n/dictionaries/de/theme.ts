export default {
  'theme.clean.label': 'Hell',
  'theme.clean.description': 'Eine schlichte helle Oberfläche',
  'theme.dark.label': 'Dunkel',
  'theme.dark.description': 'Dunkler Modus für angenehmes Arbeiten',
  'theme.soft.label': 'Sanft',
  'theme.soft.description': 'Warme Pastelltöne und weiche Ecken',
  'theme.bold.label': 'Kontrast',
  'theme.bold.description': 'Klare Ränder, kräftige Schrift, hoher Kontrast',
  'theme.glass.label': 'Nordlicht-Glas',
  'theme.glass.description': 'Kühles Glas, prismatische Kanten und luftige Flächen',
  'theme.liquidGlass.label': 'Flüssiges Glas',
  'theme.liquidGlass.description': 'Ein helles, fließendes Glasdesign mit sanften Lichtreflexen',
};
