export default {
  'export.btn': 'エクスポート',
  'export.error': 'エクスポートエラー：{error}',
};
