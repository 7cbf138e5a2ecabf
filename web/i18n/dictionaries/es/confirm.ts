export default {
  'confirm.title': 'Confirmación',
  'confirm.message': '¿Está seguro?',
  'confirm.btn.confirm': 'Confirmar',
  'confirm.btn.cancel': 'Cancelar',
};
