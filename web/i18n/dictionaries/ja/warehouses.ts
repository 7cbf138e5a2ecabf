export default {
  'warehouses.title': '倉庫',
  'warehouses.description': '保管場所とその在庫',
  'warehouses.add': '倉庫を追加',
  'warehouses.create': '倉庫を作成',
  'warehouses.empty.title': '倉庫はまだありません',
  'warehouses.empty.description': '入庫・出庫のために倉庫を作成してください',
  'warehouses.stock.empty': 'この倉庫に商品はありません',
  'warehouses.stock.selectWarehouse': '倉庫を選択',
  'warehouses.confirmDelete': '倉庫をアーカイブしますか？',
  'warehouses.filter.active': '有効',
  'warehouses.filter.archived': 'アーカイブ',
  'warehouses.filter.all': 'すべて',
};
