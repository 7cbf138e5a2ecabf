export default {
  'errorBoundary.title': 'Algo salió mal',
  'errorBoundary.retry': 'Reintentar',
};
