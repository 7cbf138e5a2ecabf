export default {
  'confirm.title': 'Confirmation',
  'confirm.message': 'Êtes-vous sûr ?',
  'confirm.btn.confirm': 'Confirmer',
  'confirm.btn.cancel': 'Annuler',
};
