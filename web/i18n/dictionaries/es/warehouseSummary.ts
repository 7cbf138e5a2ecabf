export default {
  'warehouseSummary.count': 'Almacenes',
  'warehouseSummary.stockValue': 'Valor del stock',
  'warehouseSummary.lowStock': 'Stock bajo',
};
