export default {
  'warehouseForm.title.create': 'Yangi ombor',
  'warehouseForm.title.edit': 'Omborni tahrirlash',
  'warehouseForm.name': 'Nomi',
  'warehouseForm.name.placeholder': 'Masalan, Asosiy ombor',
  'warehouseForm.address': 'Manzil',
};
