export default {
  'warehouseSummary.count': 'Қоймалар',
  'warehouseSummary.stockValue': 'Қор құны',
  'warehouseSummary.lowStock': 'Таусылуда',
};
