export default {
  'warehouseForm.title.create': 'Novo depósito',
  'warehouseForm.title.edit': 'Editar depósito',
  'warehouseForm.name': 'Nome',
  'warehouseForm.name.placeholder': 'Por exemplo, Depósito principal',
  'warehouseForm.address': 'Endereço',
};
