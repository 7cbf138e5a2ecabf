export default {
  'warehouses.title': 'Lager',
  'warehouses.description': 'Lagerorte und ihre Bestände',
  'warehouses.add': 'Lager hinzufügen',
  'warehouses.create': 'Lager anlegen',
  'warehouses.empty.title': 'Noch keine Lager',
  'warehouses.empty.description': 'Legen Sie ein Lager an, um Ware anzunehmen und auszugeben',
  'warehouses.stock.empty': 'Keine Produkte in diesem Lager',
  'warehouses.stock.selectWarehouse': 'Lager wählen',
  'warehouses.confirmDelete': 'Lager archivieren?',
  'warehouses.filter.active': 'Aktiv',
  'warehouses.filter.archived': 'Archiviert',
  'warehouses.filter.all': 'Alle',
};
