export default {
  'warehouseSummary.count': 'Lager',
  'warehouseSummary.stockValue': 'Lagerwert',
  'warehouseSummary.lowStock': 'Geringer Bestand',
};
