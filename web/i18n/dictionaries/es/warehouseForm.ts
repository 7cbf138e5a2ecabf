export default {
  'warehouseForm.title.create': 'Nuevo almacén',
  'warehouseForm.title.edit': 'Editar almacén',
  'warehouseForm.name': 'Nombre',
  'warehouseForm.name.placeholder': 'Por ejemplo, Almacén principal',
  'warehouseForm.address': 'Dirección',
};
