export default {
  'table.empty': '暂无数据',
};
