export default {
  'warehouseSummary.count': 'المستودعات',
  'warehouseSummary.stockValue': 'قيمة المخزون',
  'warehouseSummary.lowStock': 'مخزون منخفض',
};
