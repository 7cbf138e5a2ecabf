export default {
  'warehouseForm.title.create': 'Новый склад',
  'warehouseForm.title.edit': 'Редактирование склада',
  'warehouseForm.name': 'Название',
  'warehouseForm.name.placeholder': 'Например, Основной склад',
  'warehouseForm.address': 'Адрес',
  'warehouseForm.saveError': 'Не удалось сохранить склад',
};
