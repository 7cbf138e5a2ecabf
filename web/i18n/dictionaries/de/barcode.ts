export default {
  'barcode.error.noAccess': 'Kein Kamerazugriff',
  'barcode.error.noAccessCamera': 'Erlauben Sie den Kamerazugriff in den Einstellungen, um Barcodes zu scannen',
  'barcode.modal.title': 'Barcode scannen',
  'barcode.modal.cancel': 'Abbrechen',
  'barcode.modal.scan': 'Scannen',
};
