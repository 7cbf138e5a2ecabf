export default {
  'errorBoundary.title': 'Что-то пошло не так',
  'errorBoundary.retry': 'Попробовать снова',
};
