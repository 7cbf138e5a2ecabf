export default {
  'barcode.error.noAccess': 'Sin acceso a la cámara',
  'barcode.error.noAccessCamera': 'Permita el acceso a la cámara en los ajustes para escanear códigos',
  'barcode.modal.title': 'Escanear código de barras',
  'barcode.modal.cancel': 'Cancelar',
  'barcode.modal.scan': 'Escanear',
};
