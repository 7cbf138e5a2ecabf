export default {
  'warehouses.title': 'Warehouses',
  'warehouses.description': 'Storage locations and their stock',
  'warehouses.add': 'Add warehouse',
  'warehouses.create': 'Create warehouse',
  'warehouses.empty.title': 'No warehouses yet',
  'warehouses.empty.description': 'Create a warehouse to receive and issue goods',
  'warehouses.stock.empty': 'No products in this warehouse',
  'warehouses.stock.selectWarehouse': 'Select a warehouse',
  'warehouses.confirmDelete': 'Archive this warehouse?',
  'warehouses.filter.active': 'Active',
  'warehouses.filter.archived': 'Archived',
  'warehouses.filter.all': 'All',
};
