export default {
  'errorBoundary.title': 'Une erreur s\'est produite',
  'errorBoundary.retry': 'Réessayer',
};
