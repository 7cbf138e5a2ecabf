export default {
  'warehouseSummary.count': 'Depósitos',
  'warehouseSummary.stockValue': 'Valor do estoque',
  'warehouseSummary.lowStock': 'Estoque baixo',
};
