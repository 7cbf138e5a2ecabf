export default {
  'warehouseSummary.count': 'Depolar',
  'warehouseSummary.stockValue': 'Stok değeri',
  'warehouseSummary.lowStock': 'Azalan stok',
};
