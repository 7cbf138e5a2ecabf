export default {
  'theme.clean.label': 'Clean',
  'theme.clean.description': 'A minimal light interface',
  'theme.dark.label': 'Dark',
  'theme.dark.description': 'Dark mode for comfortable work',
  'theme.soft.label': 'Soft',
  'theme.soft.description': 'Warm pastel tones and soft corners',
  'theme.bold.label': 'Bold',
  'theme.bold.description': 'Sharp borders, heavy type, high contrast',
  'theme.glass.label': 'Aurora Glass',
  'theme.glass.description': 'Cool glass, prismatic edges and airy panels',
  'theme.liquidGlass.label': 'Liquid Glass',
  'theme.liquidGlass.description': 'A light, fluid glass theme with soft highlights',
};
