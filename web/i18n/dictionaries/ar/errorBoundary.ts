export default {
  'errorBoundary.title': 'حدث خطأ ما',
  'errorBoundary.retry': 'إعادة المحاولة',
};
