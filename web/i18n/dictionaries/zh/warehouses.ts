export default {
  'warehouses.title': '仓库',
  'warehouses.description': '存储地点及其库存',
  'warehouses.add': '添加仓库',
  'warehouses.create': '新建仓库',
  'warehouses.empty.title': '暂无仓库',
  'warehouses.empty.description': '新建仓库以办理入库和出库',
  'warehouses.stock.empty': '该仓库没有商品',
  'warehouses.stock.selectWarehouse': '请选择仓库',
  'warehouses.confirmDelete': '归档该仓库？',
  'warehouses.filter.active': '启用',
  'warehouses.filter.archived': '已归档',
  'warehouses.filter.all': '全部',
};
