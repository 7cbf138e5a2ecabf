export default {
  'barcode.error.noAccess': 'لا يوجد وصول إلى الكاميرا',
  'barcode.error.noAccessCamera': 'اسمح بالوصول إلى الكاميرا من الإعدادات لمسح الباركود',
  'barcode.modal.title': 'مسح الباركود',
  'barcode.modal.cancel': 'إلغاء',
  'barcode.modal.scan': 'مسح',
};
