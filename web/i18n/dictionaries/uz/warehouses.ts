export default {
  'warehouses.title': 'Omborlar',
  'warehouses.description': 'Mahsulot saqlash joylari va ularning qoldiqlari',
  'warehouses.add': 'Ombor qo\'shish',
  'warehouses.create': 'Ombor yaratish',
  'warehouses.empty.title': 'Hozircha omborlar yo\'q',
  'warehouses.empty.description': 'Mahsulot qabul qilish va chiqarish uchun ombor yarating',
  'warehouses.stock.empty': 'Omborda mahsulot yo\'q',
  'warehouses.stock.selectWarehouse': 'Omborni tanlang',
  'warehouses.confirmDelete': 'Ombor arxivga yuborilsinmi?',
  'warehouses.filter.active': 'Faol',
  'warehouses.filter.archived': 'Arxiv',
  'warehouses.filter.all': 'Barchasi',
};
