export default {
  'warehouseForm.title.create': '새 창고',
  'warehouseForm.title.edit': '창고 수정',
  'warehouseForm.name': '이름',
  'warehouseForm.name.placeholder': '예: 본 창고',
  'warehouseForm.address': '주소',
};
