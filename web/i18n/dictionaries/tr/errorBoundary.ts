export default {
  'errorBoundary.title': 'Bir şeyler ters gitti',
  'errorBoundary.retry': 'Tekrar dene',
};
