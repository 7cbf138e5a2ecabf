export default {
  'export.btn': 'Eksport',
  'export.error': 'Eksport xatosi: {error}',
};
