export default {
  'errorBoundary.title': '문제가 발생했습니다',
  'errorBoundary.retry': '다시 시도',
};
