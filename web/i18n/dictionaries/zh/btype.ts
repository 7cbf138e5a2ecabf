export default {
  'btype.retail': '零售店',
  'btype.wholesale': '批发仓库',
  'btype.pharmacy': '药店',
  'btype.auto_parts': '汽车配件',
  'btype.food': '食品店',
  'btype.cafe': '咖啡馆 / 餐厅',
  'btype.production': '生产',
  'btype.cargo': '货运 / 物流',
};
