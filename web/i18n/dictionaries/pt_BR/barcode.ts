export default {
  'barcode.error.noAccess': 'Sem acesso à câmera',
  'barcode.error.noAccessCamera': 'Permita o acesso à câmera nas configurações para ler códigos de barras',
  'barcode.modal.title': 'Ler código de barras',
  'barcode.modal.cancel': 'Cancelar',
  'barcode.modal.scan': 'Escanear',
};
