export default {
  'warehouseSummary.count': '仓库',
  'warehouseSummary.stockValue': '库存价值',
  'warehouseSummary.lowStock': '库存不足',
};
