export default {
  'export.btn': 'Dışa aktar',
  'export.error': 'Dışa aktarma hatası: {error}',
};
