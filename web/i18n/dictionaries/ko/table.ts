export default {
  'table.empty': '데이터가 없습니다',
};
