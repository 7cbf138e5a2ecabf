export default {
  'warehouseSummary.count': 'Omborlar',
  'warehouseSummary.stockValue': 'Zaxira qiymati',
  'warehouseSummary.lowStock': 'Tugayapti',
};
