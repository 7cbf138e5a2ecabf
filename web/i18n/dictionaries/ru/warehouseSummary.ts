export default {
  'warehouseSummary.count': 'Складов',
  'warehouseSummary.stockValue': 'Стоимость запасов',
  'warehouseSummary.lowStock': 'Заканчиваются',
};
