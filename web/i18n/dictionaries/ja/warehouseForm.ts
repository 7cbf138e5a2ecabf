export default {
  'warehouseForm.title.create': '新しい倉庫',
  'warehouseForm.title.edit': '倉庫を編集',
  'warehouseForm.name': '名称',
  'warehouseForm.name.placeholder': '例：本倉庫',
  'warehouseForm.address': '住所',
};
