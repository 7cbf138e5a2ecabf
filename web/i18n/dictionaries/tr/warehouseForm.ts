export default {
  'warehouseForm.title.create': 'Yeni depo',
  'warehouseForm.title.edit': 'Depoyu düzenle',
  'warehouseForm.name': 'Ad',
  'warehouseForm.name.placeholder': 'Örneğin, Ana depo',
  'warehouseForm.address': 'Adres',
};
