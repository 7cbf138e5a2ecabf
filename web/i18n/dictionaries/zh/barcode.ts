export default {
  'barcode.error.noAccess': '无法访问摄像头',
  'barcode.error.noAccessCamera': '请在设置中允许访问摄像头以扫描条码',
  'barcode.modal.title': '扫描条码',
  'barcode.modal.cancel': '取消',
  'barcode.modal.scan': '扫描',
};
