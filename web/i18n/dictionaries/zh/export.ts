export default {
  'export.btn': '导出',
  'export.error': '导出出错：{error}',
};
