export default {
  'barcode.error.noAccess': 'Camera is unavailable',
  'barcode.error.noAccessCamera': 'No camera access',
  'barcode.modal.title': 'Scan barcode',
  'barcode.modal.cancel': 'Cancel',
  'barcode.modal.scan': 'Scan',
};
