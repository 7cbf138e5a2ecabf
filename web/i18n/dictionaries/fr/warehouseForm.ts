export default {
  'warehouseForm.title.create': 'Nouvel entrepôt',
  'warehouseForm.title.edit': 'Modifier l\'entrepôt',
  'warehouseForm.name': 'Nom',
  'warehouseForm.name.placeholder': 'Par exemple : Entrepôt principal',
  'warehouseForm.address': 'Adresse',
};
