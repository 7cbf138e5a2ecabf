export default {
  'errorBoundary.title': '出错了',
  'errorBoundary.retry': '重试',
};
