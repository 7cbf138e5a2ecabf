export default {
  'barcode.error.noAccess': 'カメラにアクセスできません',
  'barcode.error.noAccessCamera': 'バーコードを読み取るには設定でカメラへのアクセスを許可してください',
  'barcode.modal.title': 'バーコードを読み取る',
  'barcode.modal.cancel': 'キャンセル',
  'barcode.modal.scan': 'スキャン',
};
