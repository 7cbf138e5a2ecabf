export default {
  'errorBoundary.title': 'Something went wrong',
  'errorBoundary.retry': 'Try again',
};
