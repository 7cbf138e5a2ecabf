export default {
  'comingSoon.title': 'Bientôt disponible',
  'comingSoon.description': 'Cette section arrive dans une prochaine version',
};
