export default {
  'export.btn': 'Exportieren',
  'export.error': 'Exportfehler: {error}',
};
