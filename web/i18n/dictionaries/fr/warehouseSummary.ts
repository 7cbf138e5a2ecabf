export default {
  'warehouseSummary.count': 'Entrepôts',
  'warehouseSummary.stockValue': 'Valeur du stock',
  'warehouseSummary.lowStock': 'Stock bas',
};
