export default {
  'debug.seed.title': '演示数据',
  'debug.seed.desc': '用示例商品和出入库填充数据库',
  'debug.seed.button': '填充',
  'debug.seed.success': '演示数据已添加',
  'debug.clear.button': '清空数据库',
  'debug.clear.success': '数据库已清空',
};
