export default {
  'debug.seed.title': 'Données de démonstration',
  'debug.seed.desc': 'Remplir la base avec des produits et mouvements d\'exemple',
  'debug.seed.button': 'Remplir',
  'debug.seed.success': 'Données de démonstration ajoutées',
  'debug.clear.button': 'Vider la base',
  'debug.clear.success': 'Base vidée',
};
