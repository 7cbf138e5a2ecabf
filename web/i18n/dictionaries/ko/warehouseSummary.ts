export default {
  'warehouseSummary.count': '창고',
  'warehouseSummary.stockValue': '재고 금액',
  'warehouseSummary.lowStock': '재고 부족',
};
