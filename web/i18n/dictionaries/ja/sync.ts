export default {
  'sync.offline': 'オフライン',
  'sync.online': '同期済み',
  'sync.syncing': '同期中…',
  'sync.error': '同期エラー',
  'sync.phase.migrating': 'データベースを準備中…',
  'sync.phase.reading': 'ローカルデータを読み込み中…',
  'sync.phase.uploading': '変更を送信中…',
  'sync.phase.pulling': 'サーバーからデータを取得中…',
  'sync.phase.done': '同期が完了しました',
};
