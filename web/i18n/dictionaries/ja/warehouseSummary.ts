export default {
  'warehouseSummary.count': '倉庫数',
  'warehouseSummary.stockValue': '在庫金額',
  'warehouseSummary.lowStock': '在庫僅少',
};
