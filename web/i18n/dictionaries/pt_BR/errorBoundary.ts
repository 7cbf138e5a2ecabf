export default {
  'errorBoundary.title': 'Algo deu errado',
  'errorBoundary.retry': 'Tentar novamente',
};
