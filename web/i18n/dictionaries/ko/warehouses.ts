export default {
  'warehouses.title': '창고',
  'warehouses.description': '보관 장소와 재고',
  'warehouses.add': '창고 추가',
  'warehouses.create': '창고 만들기',
  'warehouses.empty.title': '아직 창고가 없습니다',
  'warehouses.empty.description': '입고와 출고를 하려면 창고를 만드세요',
  'warehouses.stock.empty': '이 창고에 상품이 없습니다',
  'warehouses.stock.selectWarehouse': '창고를 선택하세요',
  'warehouses.confirmDelete': '이 창고를 보관할까요?',
  'warehouses.filter.active': '활성',
  'warehouses.filter.archived': '보관됨',
  'warehouses.filter.all': '전체',
};
