export default {
  'warehouses.title': 'Entrepôts',
  'warehouses.description': 'Lieux de stockage et leurs stocks',
  'warehouses.add': 'Ajouter un entrepôt',
  'warehouses.create': 'Créer un entrepôt',
  'warehouses.empty.title': 'Aucun entrepôt pour l\'instant',
  'warehouses.empty.description': 'Créez un entrepôt pour recevoir et sortir des marchandises',
  'warehouses.stock.empty': 'Aucun produit dans cet entrepôt',
  'warehouses.stock.selectWarehouse': 'Choisissez un entrepôt',
  'warehouses.confirmDelete': 'Archiver cet entrepôt ?',
  'warehouses.filter.active': 'Actifs',
  'warehouses.filter.archived': 'Archivés',
  'warehouses.filter.all': 'Tous',
};
