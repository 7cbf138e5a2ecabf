export default {
  'export.btn': 'Exportar',
  'export.error': 'Erro na exportação: {error}',
};
