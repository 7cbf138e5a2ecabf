export default {
  'btype.retail': '小売店',
  'btype.wholesale': '卸売倉庫',
  'btype.pharmacy': '薬局',
  'btype.auto_parts': '自動車部品',
  'btype.food': '食料品店',
  'btype.cafe': 'カフェ・レストラン',
  'btype.production': '製造',
  'btype.cargo': '配送・物流',
};
