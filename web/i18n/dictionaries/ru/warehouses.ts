export default {
  'warehouses.title': 'Склады',
  'warehouses.description': 'Места хранения товаров и их остатки',
  'warehouses.add': 'Добавить склад',
  'warehouses.create': 'Создать склад',
  'warehouses.empty.title': 'Складов пока нет',
  'warehouses.empty.description': 'Создайте склад, чтобы принимать и отпускать товары',
  'warehouses.stock.empty': 'На складе нет товаров',
  'warehouses.stock.selectWarehouse': 'Выберите склад',
  'warehouses.confirmDelete': 'Архивировать склад?',
  'warehouses.filter.active': 'Активные',
  'warehouses.filter.archived': 'Архив',
  'warehouses.filter.all': 'Все',
};
