export default {
  'warehouseForm.title.create': 'New warehouse',
  'warehouseForm.title.edit': 'Edit warehouse',
  'warehouseForm.name': 'Name',
  'warehouseForm.name.placeholder': 'For example, Main warehouse',
  'warehouseForm.address': 'Address',
  'warehouseForm.saveError': 'Failed to save the warehouse',
};
