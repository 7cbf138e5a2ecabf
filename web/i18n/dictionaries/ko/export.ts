export default {
  'export.btn': '내보내기',
  'export.error': '내보내기 오류: {error}',
};
