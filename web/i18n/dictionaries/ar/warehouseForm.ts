export default {
  'warehouseForm.title.create': 'مستودع جديد',
  'warehouseForm.title.edit': 'تعديل المستودع',
  'warehouseForm.name': 'الاسم',
  'warehouseForm.name.placeholder': 'مثال: المستودع الرئيسي',
  'warehouseForm.address': 'العنوان',
};
