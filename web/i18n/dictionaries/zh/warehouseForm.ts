export default {
  'warehouseForm.title.create': '新建仓库',
  'warehouseForm.title.edit': '编辑仓库',
  'warehouseForm.name': '名称',
  'warehouseForm.name.placeholder': '例如：主仓库',
  'warehouseForm.address': '地址',
};
