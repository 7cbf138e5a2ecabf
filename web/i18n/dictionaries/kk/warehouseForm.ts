export default {
  'warehouseForm.title.create': 'Жаңа қойма',
  'warehouseForm.title.edit': 'Қойманы өңдеу',
  'warehouseForm.name': 'Атауы',
  'warehouseForm.name.placeholder': 'Мысалы, Негізгі қойма',
  'warehouseForm.address': 'Мекенжай',
};
