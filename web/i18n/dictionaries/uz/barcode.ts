export default {
  'barcode.error.noAccess': 'Kameraga ruxsat yo\'q',
  'barcode.error.noAccessCamera': 'Shtrix-kodlarni skanerlash uchun sozlamalarda kameraga ruxsat bering',
  'barcode.modal.title': 'Shtrix-kodni skanerlash',
  'barcode.modal.cancel': 'Bekor qilish',
  'barcode.modal.scan': 'Skanerlash',
};
