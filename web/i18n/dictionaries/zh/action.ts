export default {
  'action.save': '保存',
  'action.cancel': '取消',
  'action.delete': '删除',
  'action.edit': '编辑',
  'action.add': '添加',
  'action.search': '搜索',
  'action.export': '导出',
  'action.import': '导入',
  'action.back': '返回',
  'action.close': '关闭',
  'action.confirm': '确认',
  'action.refresh': '刷新',
};
