export default {
  'warehouses.title': 'المستودعات',
  'warehouses.description': 'أماكن التخزين وأرصدتها',
  'warehouses.add': 'إضافة مستودع',
  'warehouses.create': 'إنشاء مستودع',
  'warehouses.empty.title': 'لا توجد مستودعات بعد',
  'warehouses.empty.description': 'أنشئ مستودعًا لاستلام البضائع وصرفها',
  'warehouses.stock.empty': 'لا توجد منتجات في هذا المستودع',
  'warehouses.stock.selectWarehouse': 'اختر مستودعًا',
  'warehouses.confirmDelete': 'أرشفة المستودع؟',
  'warehouses.filter.active': 'النشطة',
  'warehouses.filter.archived': 'المؤرشفة',
  'warehouses.filter.all': 'الكل',
};
