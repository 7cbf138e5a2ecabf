export default {
  'btype.retail': '소매점',
  'btype.wholesale': '도매 창고',
  'btype.pharmacy': '약국',
  'btype.auto_parts': '자동차 부품',
  'btype.food': '식료품점',
  'btype.cafe': '카페 / 레스토랑',
  'btype.production': '제조',
  'btype.cargo': '화물 / 물류',
};
