export default {
  'errorBoundary.title': '問題が発生しました',
  'errorBoundary.retry': '再試行',
};
