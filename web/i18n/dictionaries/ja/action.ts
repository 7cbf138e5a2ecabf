export default {
  'action.save': '保存',
  'action.cancel': 'キャンセル',
  'action.delete': '削除',
  'action.edit': '編集',
  'action.add': '追加',
  'action.search': '検索',
  'action.export': 'エクスポート',
  'action.import': 'インポート',
  'action.back': '戻る',
  'action.close': '閉じる',
  'action.confirm': '確認',
  'action.refresh': '更新',
};
