export default {
  'barcode.error.noAccess': 'Pas d\'accès à la caméra',
  'barcode.error.noAccessCamera': 'Autorisez l\'accès à la caméra dans les réglages pour scanner les codes-barres',
  'barcode.modal.title': 'Scanner un code-barres',
  'barcode.modal.cancel': 'Annuler',
  'barcode.modal.scan': 'Scanner',
};
