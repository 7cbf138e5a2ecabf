export default {
  'warehouseSummary.count': 'Warehouses',
  'warehouseSummary.stockValue': 'Stock value',
  'warehouseSummary.lowStock': 'Low stock',
};
