export default {
  'barcode.error.noAccess': 'No camera access',
  'barcode.error.noAccessCamera': 'Allow camera access in settings to scan barcodes',
  'barcode.modal.title': 'Scan barcode',
  'barcode.modal.cancel': 'Cancel',
  'barcode.modal.scan': 'Point the camera at a barcode',
};
