export default {
  'warehouseForm.title.create': 'Neues Lager',
  'warehouseForm.title.edit': 'Lager bearbeiten',
  'warehouseForm.name': 'Name',
  'warehouseForm.name.placeholder': 'Zum Beispiel: Hauptlager',
  'warehouseForm.address': 'Adresse',
};
