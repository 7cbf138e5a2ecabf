export default {
  'debug.seed.title': 'デモデータ',
  'debug.seed.desc': 'サンプルの商品と入出庫を追加します',
  'debug.seed.button': '追加',
  'debug.seed.success': 'デモデータを追加しました',
  'debug.clear.button': 'データベースを空にする',
  'debug.clear.success': 'データベースを空にしました',
};
