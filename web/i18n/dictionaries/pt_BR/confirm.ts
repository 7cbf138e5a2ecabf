export default {
  'confirm.title': 'Confirmação',
  'confirm.message': 'Tem certeza?',
  'confirm.btn.confirm': 'Confirmar',
  'confirm.btn.cancel': 'Cancelar',
};
