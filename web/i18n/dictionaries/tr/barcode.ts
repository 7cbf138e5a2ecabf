export default {
  'barcode.error.noAccess': 'Kamera erişimi yok',
  'barcode.error.noAccessCamera': 'Barkod okutmak için ayarlardan kamera erişimine izin verin',
  'barcode.modal.title': 'Barkod okut',
  'barcode.modal.cancel': 'İptal',
  'barcode.modal.scan': 'Tara',
};
