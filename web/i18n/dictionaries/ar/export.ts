export default {
  'export.btn': 'تصدير',
  'export.error': 'خطأ في التصدير: {error}',
};
