export default {
  'export.btn': 'Export',
  'export.saved': 'File “{name}” saved to your Downloads folder',
  'export.error': 'Export error: {error}',
};
