export default {
  'comingSoon.title': 'Próximamente',
  'comingSoon.description': 'Esta sección llegará en una próxima versión',
};
