export default {
  'warehouses.title': 'Depolar',
  'warehouses.description': 'Depolama yerleri ve stokları',
  'warehouses.add': 'Depo ekle',
  'warehouses.create': 'Depo oluştur',
  'warehouses.empty.title': 'Henüz depo yok',
  'warehouses.empty.description': 'Mal kabul etmek ve çıkarmak için bir depo oluşturun',
  'warehouses.stock.empty': 'Bu depoda ürün yok',
  'warehouses.stock.selectWarehouse': 'Bir depo seçin',
  'warehouses.confirmDelete': 'Depo arşivlensin mi?',
  'warehouses.filter.active': 'Aktif',
  'warehouses.filter.archived': 'Arşiv',
  'warehouses.filter.all': 'Tümü',
};
