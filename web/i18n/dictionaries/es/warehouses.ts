export default {
  'warehouses.title': 'Almacenes',
  'warehouses.description': 'Lugares de almacenamiento y sus existencias',
  'warehouses.add': 'Añadir almacén',
  'warehouses.create': 'Crear almacén',
  'warehouses.empty.title': 'Aún no hay almacenes',
  'warehouses.empty.description': 'Cree un almacén para recibir y sacar mercancía',
  'warehouses.stock.empty': 'No hay productos en este almacén',
  'warehouses.stock.selectWarehouse': 'Seleccione un almacén',
  'warehouses.confirmDelete': '¿Archivar el almacén?',
  'warehouses.filter.active': 'Activos',
  'warehouses.filter.archived': 'Archivados',
  'warehouses.filter.all': 'Todos',
};
